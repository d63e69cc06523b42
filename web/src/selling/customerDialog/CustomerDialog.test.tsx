import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiNetworkError } from '../../core/api/apiErrors';
import { customerRecord } from '../../test-support/customerRecords';
import { setFakeHostedTables } from '../../test-support/fakeHostedTables';
import { legacyTenantCustomers, legacyTenantId, legacyTenantTables } from '../../test-support/legacyTenantData';
import type { Customer } from '../records/customer';
import { CustomerDialog, type CustomerDialogProps } from './CustomerDialog';
import { createCustomer, lookupAcquirer, searchCustomers } from './customerApi';
import type { AcquirerLookupResult } from './customerRequests';

vi.mock('./customerApi', () => ({ searchCustomers: vi.fn(), createCustomer: vi.fn(), lookupAcquirer: vi.fn() }));
vi.mock('../../core/api/hostedClient', () => import('../../test-support/fakeHostedTables'));
vi.mock('../../core/config/buildSettings', async (importOriginal) => {
  const original = await importOriginal<typeof import('../../core/config/buildSettings')>();
  return { buildSettings: { ...original.buildSettings, legacyDataTenantId: 'tenant-legacy' } };
});

const search = vi.mocked(searchCustomers);
const create = vi.mocked(createCustomer);
const lookup = vi.mocked(lookupAcquirer);

function customer(id: string, name: string, documentNumber: string, outstandingBalanceCop = 0): Customer {
  return customerRecord(id, name, documentNumber, { address: 'Calle 1', outstandingBalanceCop });
}

const demoCustomers = [
  customer('c-final', 'Consumidor final', '222222222222'),
  customer('c-lucia', 'Lucía Restrepo', '1020304050', 120_000),
  customer('c-andres', 'Andrés Mejía', '80012345', 60_000),
];
const anaMaria = customer('c-ana', 'Ana María Ríos', '52123456');

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

function openDialog(props: Partial<CustomerDialogProps> = {}) {
  const handlers = { onCreated: vi.fn(), onSelect: vi.fn(), onClose: vi.fn() };
  const all: CustomerDialogProps = { customers: demoCustomers, tenantId: 'tenant-demo', ...handlers, ...props };
  const view = render(<CustomerDialog {...all} />);
  return { user: userEvent.setup(), view, props: all, ...handlers };
}

const listNames = () => within(screen.getByRole('list')).getAllByRole('button').map((entry) => entry.querySelector('strong')?.textContent);
const searchField = () => screen.getByRole('searchbox', { name: 'Buscar por nombre, cédula o NIT' });

beforeEach(() => {
  search.mockReset();
  create.mockReset();
  lookup.mockReset();
  setFakeHostedTables(null);
});

describe('CustomerDialog search', () => {
  it('lists the loaded customers with their document, city and balance badge, and takes the chosen one', async () => {
    const { user, onSelect, onClose } = openDialog();
    expect(screen.getByRole('dialog', { name: 'Encuentra un cliente' })).toBeTruthy();
    expect(document.activeElement).toBe(searchField());
    const lucia = screen.getByRole('button', { name: /Lucía Restrepo/ });
    expect(lucia.textContent).toContain('1020304050 · Bogotá');
    expect(within(lucia).getByText('Tiene saldo').hasAttribute('data-balance')).toBe(true);
    expect(within(screen.getByRole('button', { name: /Consumidor final/ })).getByText('Al día').hasAttribute('data-balance')).toBe(false);

    await user.click(lucia);
    expect(onSelect).toHaveBeenCalledWith(demoCustomers[1]);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('filters on submit, asks the server, and lists each customer once', async () => {
    search.mockResolvedValue([anaMaria, demoCustomers[2]]);
    const { user } = openDialog();
    await user.type(searchField(), ' an ');
    expect(listNames()).toHaveLength(3);
    await user.click(screen.getByRole('button', { name: 'Buscar' }));
    expect(search).toHaveBeenCalledWith('an', 'tenant-demo');
    expect(listNames()).toEqual(['Ana María Ríos', 'Andrés Mejía']);

    await user.type(searchField(), 'x');
    expect(listNames()).toEqual(['Consumidor final', 'Lucía Restrepo', 'Andrés Mejía']);
  });

  it('drops a server answer that arrives after the operator typed again', async () => {
    const late = deferred<Customer[]>();
    search.mockReturnValueOnce(late.promise);
    const { user } = openDialog();
    await user.type(searchField(), 'an{Enter}');
    expect(screen.getByRole('status').textContent).toBe('Buscando clientes…');
    await user.type(searchField(), 'd');
    await act(async () => late.resolve([anaMaria]));
    expect(listNames()).not.toContain('Ana María Ríos');
    expect(screen.queryByText('Buscando clientes…')).toBeNull();

    search.mockResolvedValueOnce([demoCustomers[2]]);
    await user.keyboard('{Enter}');
    expect(listNames()).toEqual(['Andrés Mejía']);
  });

  it('keeps the loaded customers usable when the server search fails, offline with the network message', async () => {
    search.mockRejectedValueOnce(new ApiNetworkError()).mockRejectedValueOnce(new Error('500'));
    const { user } = openDialog();
    await user.type(searchField(), 'lucía{Enter}');
    expect(screen.getByRole('alert').textContent).toBe('No pudimos conectar con el servidor. Revisa la conexión.');
    expect(listNames()).toEqual(['Lucía Restrepo']);
    await user.keyboard('{Enter}');
    expect(screen.getByRole('alert').textContent).toBe('No pudimos buscar en todos los clientes. Reintenta; los clientes cargados siguen disponibles.');
  });

  it('filters a one-letter query locally without asking the server', async () => {
    const { user } = openDialog();
    await user.type(searchField(), 'z{Enter}');
    expect(search).not.toHaveBeenCalled();
    expect(screen.getByText('No encontramos coincidencias.')).toBeTruthy();
  });
});

describe('AcquirerLookupPanel in the dialog', () => {
  const lookupButton = () => screen.getByRole('button', { name: 'Buscar en la DIAN' });

  it('needs three digits and sends only the digits', async () => {
    lookup.mockResolvedValue({ status: 'not_found', environment: 'staging_simulation' });
    const { user } = openDialog();
    expect(screen.getByText('Consulta segura')).toBeTruthy();
    await user.type(searchField(), 'NIT 1.2');
    expect((lookupButton() as HTMLButtonElement).disabled).toBe(true);
    await user.type(searchField(), '-3');
    await user.click(lookupButton());
    expect(lookup).toHaveBeenCalledWith({ identificationNumber: '123' }, 'tenant-demo');
    expect(screen.getByText('Staging · prueba')).toBeTruthy();
    expect(screen.getByText('No encontramos datos')).toBeTruthy();

    await user.click(screen.getByRole('button', { name: 'Crear manualmente' }));
    expect(screen.getByRole('dialog', { name: 'Nuevo cliente' })).toBeTruthy();
    expect((screen.getByLabelText('Cédula o NIT') as HTMLInputElement).value).toBe('123');
  });

  it('shows only the latest lookup’s answer, even when the first arrives later', async () => {
    const first = deferred<AcquirerLookupResult>();
    const second = deferred<AcquirerLookupResult>();
    lookup.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    const { user } = openDialog();
    await user.type(searchField(), '111');
    await user.click(lookupButton());
    expect(screen.getByRole('button', { name: 'Buscando…' })).toBeTruthy();
    await user.clear(searchField());
    await user.type(searchField(), '900.555.111');
    await user.click(lookupButton());
    const found: AcquirerLookupResult = {
      status: 'found',
      environment: 'staging_simulation',
      acquirer: { name: 'Distribuciones Andinas S.A.S.', documentNumber: '900555111', email: 'facturas@andinas.test' },
      notice: 'Datos de prueba del ambiente de habilitación.',
    };
    await act(async () => second.resolve(found));
    await act(async () => first.resolve({ status: 'not_found', environment: 'dian' }));
    expect(screen.getByText('Datos encontrados')).toBeTruthy();
    expect(screen.getByText('900555111 · facturas@andinas.test')).toBeTruthy();
    expect(screen.queryByText('No encontramos datos')).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Revisar y crear cliente' }));
    expect((screen.getByLabelText('Nombre o razón social') as HTMLInputElement).value).toBe('Distribuciones Andinas S.A.S.');
    expect((screen.getByLabelText('Correo') as HTMLInputElement).value).toBe('facturas@andinas.test');
    expect((screen.getByLabelText('Ciudad') as HTMLInputElement).value).toBe('Bogotá');
  });

  it('shows the failure of a lookup', async () => {
    lookup.mockRejectedValueOnce(new ApiNetworkError());
    const { user } = openDialog();
    await user.type(searchField(), '900555111');
    await user.click(lookupButton());
    expect(screen.getByRole('alert').textContent).toBe('No pudimos conectar con el servidor. Revisa la conexión.');
  });
});

describe('CustomerDialog create view', () => {
  async function openForm() {
    const opened = openDialog();
    await opened.user.click(screen.getByRole('button', { name: '+ Crear un cliente nuevo' }));
    return opened;
  }

  async function fill(user: ReturnType<typeof userEvent.setup>, values: Record<string, string>) {
    for (const [label, value] of Object.entries(values)) {
      const field = screen.getByLabelText(label);
      await user.clear(field);
      if (value) await user.type(field, value);
    }
  }

  it('shows what is missing or wrong at its field and sends nothing', async () => {
    const { user } = await openForm();
    expect(document.activeElement).toBe(screen.getByLabelText('Nombre o razón social'));
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(screen.getByText('Escribe el nombre o la razón social.')).toBeTruthy();
    await fill(user, { 'Nombre o razón social': 'Ana', 'Cédula o NIT': '52123456', Correo: 'ana@', Dirección: 'Calle 1' });
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(screen.getByLabelText('Correo').getAttribute('aria-invalid')).toBe('true');
    expect(screen.getByText('Escribe un correo válido o deja el campo vacío.')).toBeTruthy();
    expect(create).not.toHaveBeenCalled();
  });

  it('creates the customer, hands it to the page and closes', async () => {
    const created = customer('c-new', 'Ana', '52123456');
    create.mockResolvedValueOnce({ customer: created });
    const { user, onCreated, onSelect, onClose } = await openForm();
    await fill(user, { 'Nombre o razón social': 'Ana', 'Cédula o NIT': '52123456', Dirección: 'Calle 1' });
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(create).toHaveBeenCalledWith(
      { name: 'Ana', documentNumber: '52123456', phone: '', email: '', address: 'Calle 1', city: 'Bogotá', country: 'Colombia' },
      'tenant-demo',
    );
    expect(onCreated).toHaveBeenCalledWith(created);
    expect(onSelect).toHaveBeenCalledWith(created);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps the form and shows the error when the creation fails', async () => {
    create.mockRejectedValueOnce(new ApiNetworkError());
    const { user, onClose } = await openForm();
    await fill(user, { 'Nombre o razón social': 'Ana', 'Cédula o NIT': '52123456', Dirección: 'Calle 1' });
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(screen.getByRole('alert').textContent).toBe('No pudimos conectar con el servidor. Revisa la conexión.');
    expect((screen.getByLabelText('Nombre o razón social') as HTMLInputElement).value).toBe('Ana');
    expect(onClose).not.toHaveBeenCalled();
  });

  it('drops the last refusal when a new attempt stops at a field', async () => {
    create.mockRejectedValueOnce(new Error('Ya existe un cliente con esa cédula o NIT.'));
    const { user } = await openForm();
    await fill(user, { 'Nombre o razón social': 'Ana', 'Cédula o NIT': '52123456', Dirección: 'Calle 1' });
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(screen.getByRole('alert').textContent).toBe('Ya existe un cliente con esa cédula o NIT.');
    await fill(user, { 'Cédula o NIT': '52123457', Correo: 'ana@' });
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(screen.getByText('Escribe un correo válido o deja el campo vacío.')).toBeTruthy();
    expect(screen.queryByText('Ya existe un cliente con esa cédula o NIT.')).toBeNull();
  });

  it('ignores Escape while saving and closes with it afterwards', async () => {
    const saving = deferred<{ customer: Customer }>();
    create.mockReturnValueOnce(saving.promise);
    const { user, onClose } = await openForm();
    await fill(user, { 'Nombre o razón social': 'Ana', 'Cédula o NIT': '52123456', Dirección: 'Calle 1' });
    await user.type(screen.getByLabelText('País'), '{Enter}');
    expect(screen.getByRole('button', { name: 'Guardando…' })).toHaveProperty('disabled', true);
    await user.keyboard('{Escape}');
    expect(onClose).not.toHaveBeenCalled();
    await act(async () => saving.reject(new Error('El documento ya existe.')));
    expect(screen.getByRole('alert').textContent).toBe('El documento ya existe.');
    await user.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('goes back to the search with a blank form', async () => {
    const { user } = await openForm();
    await fill(user, { 'Nombre o razón social': 'Ana' });
    await user.click(screen.getByRole('button', { name: 'Volver' }));
    expect(document.activeElement).toBe(searchField());
    await user.click(screen.getByRole('button', { name: '+ Crear un cliente nuevo' }));
    expect((screen.getByLabelText('Nombre o razón social') as HTMLInputElement).value).toBe('');
  });
});

describe('CustomerDialog on the legacy-data tenant', () => {
  const legacyProps = { customers: legacyTenantCustomers, tenantId: legacyTenantId, legacyInvoicing: true };

  it('merges the imported customers once, however often the page hands its list again', async () => {
    setFakeHostedTables(legacyTenantTables());
    const { user, view, props, onSelect } = openDialog(legacyProps);
    expect(screen.getByText('Cargando clientes heredados…')).toBeTruthy();
    expect(await screen.findByRole('button', { name: /Ferretería El Tornillo/ })).toBeTruthy();
    view.rerender(<CustomerDialog {...props} customers={[...legacyTenantCustomers]} />);
    await screen.findByRole('button', { name: /Ferretería El Tornillo/ });
    expect(screen.queryByText('Cargando clientes heredados…')).toBeNull();
    expect(listNames()).toEqual(['Consumidor final', 'Comercial Andina', 'Ferretería El Tornillo']);
    expect(screen.getByRole('button', { name: /Ferretería El Tornillo/ }).textContent).toContain('Sin identificación · Medellín · Heredado');

    await user.click(screen.getByRole('button', { name: /Comercial Andina/ }));
    expect(onSelect).toHaveBeenCalledWith(expect.objectContaining({ id: 'cust-andina', outstandingBalanceCop: 30_000 }));
  });

  it('completes an unlinked imported customer and hands it over with its imported balance', async () => {
    const linked = customer('cust-tornillo', 'Ferretería El Tornillo', '901222333');
    setFakeHostedTables({ ...legacyTenantTables(), procedures: { link_velmora_legacy_invoice_customer: () => ({ data: linked, error: null }) } });
    const { user, onCreated, onSelect, onClose } = openDialog(legacyProps);
    await user.click(await screen.findByRole('button', { name: /Ferretería El Tornillo/ }));
    expect(screen.getByRole('dialog', { name: 'Completa el cliente para facturar' })).toBeTruthy();
    expect(screen.getByText(/Confirma su cédula o NIT real/)).toBeTruthy();
    expect((screen.getByLabelText('Dirección') as HTMLInputElement).value).toBe('Carrera 50 # 10-20');
    await user.type(screen.getByLabelText('Cédula o NIT'), '901222333');
    await user.click(screen.getByRole('button', { name: 'Guardar cliente' }));
    expect(create).not.toHaveBeenCalled();
    expect(onCreated).toHaveBeenCalledWith(linked);
    expect(onSelect).toHaveBeenCalledWith({ ...linked, outstandingBalanceCop: 50_000 });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps its own customers when the imported ones cannot be read, and tries again', async () => {
    const tables = setFakeHostedTables({ ...legacyTenantTables(), failures: { velmora_legacy_customers: { message: 'sin red', code: '' } } });
    const { user } = openDialog(legacyProps);
    expect(await screen.findByText('No pudimos cargar los clientes heredados. Puedes reintentar sin perder esta venta.')).toBeTruthy();
    expect(listNames()).toEqual(['Consumidor final', 'Comercial Andina']);
    if (tables) tables.failures = {};
    await user.click(screen.getByRole('button', { name: 'Reintentar clientes heredados' }));
    expect(await screen.findByRole('button', { name: /Ferretería El Tornillo/ })).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
