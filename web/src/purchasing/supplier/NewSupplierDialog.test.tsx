import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createSupplier } from '../api/purchasingApi';
import type { Supplier } from '../records/supplier';
import { NewSupplierDialog } from './NewSupplierDialog';

vi.mock('../api/purchasingApi', () => ({ createSupplier: vi.fn() }));

function renderDialog() {
  const onCreated = vi.fn();
  const onClose = vi.fn();
  render(<NewSupplierDialog tenantId="tenant" onCreated={onCreated} onClose={onClose} />);
  return { onCreated, onClose };
}

const field = (name: string) => screen.getByRole('textbox', { name }) as HTMLInputElement;

async function fillRequired(user: ReturnType<typeof userEvent.setup>) {
  await user.type(field('Nombre o razón social'), 'Molinos del Sur');
  await user.type(field('Identificación'), '900123456');
  await user.type(field('Ciudad'), 'Pasto');
  await user.type(field('Departamento'), 'Nariño');
}

beforeEach(() => {
  vi.mocked(createSupplier).mockReset();
});

describe('the new supplier form', () => {
  it('sends every field with its start value and hands back the created supplier', async () => {
    const user = userEvent.setup();
    const created: Supplier = { id: 's9', name: 'Molinos del Sur', identificationNumber: '900123456', defaultCreditDays: 0 };
    vi.mocked(createSupplier).mockResolvedValue({ supplier: created });
    const { onCreated } = renderDialog();
    await fillRequired(user);
    await user.type(field('Dígito de verificación'), 'x7-3');
    expect(field('Dígito de verificación').value).toBe('7');
    await user.click(screen.getByRole('button', { name: 'Crear proveedor' }));

    expect(createSupplier).toHaveBeenCalledWith(
      {
        personType: 'legal',
        identificationType: 'nit',
        name: 'Molinos del Sur',
        identificationNumber: '900123456',
        verificationDigit: '7',
        address: '',
        city: 'Pasto',
        department: 'Nariño',
        email: '',
        phone: '',
        country: 'Colombia',
        defaultCreditDays: 0,
        economicActivityCode: '',
        contactName: '',
        vatResponsible: false,
        invoicesRequired: true,
        taxResponsibilities: '',
        notes: '',
      },
      'tenant',
    );
    expect(onCreated).toHaveBeenCalledWith(created);
  });

  it('offers the verification digit only for a NIT and sends none for another identification', async () => {
    const user = userEvent.setup();
    vi.mocked(createSupplier).mockResolvedValue({ supplier: { id: 's1', name: 'Ana', identificationNumber: '52000111' } });
    renderDialog();
    await user.type(field('Dígito de verificación'), '4');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Tipo de identificación' }), 'Cédula de ciudadanía');
    expect(screen.queryByRole('textbox', { name: 'Dígito de verificación' })).toBeNull();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Tipo de persona' }), 'Natural');
    await fillRequired(user);
    await user.click(screen.getByText('Datos comerciales y tributarios'));
    await user.clear(screen.getByRole('spinbutton', { name: 'Días de crédito' }));
    await user.type(screen.getByRole('spinbutton', { name: 'Días de crédito' }), '45');
    await user.click(screen.getByRole('checkbox', { name: 'Obligado a facturar' }));
    await user.click(screen.getByRole('button', { name: 'Crear proveedor' }));
    expect(vi.mocked(createSupplier).mock.calls[0]![0]).toMatchObject({
      personType: 'natural',
      identificationType: 'cedula_ciudadania',
      verificationDigit: '',
      defaultCreditDays: 45,
      invoicesRequired: false,
    });
  });

  it('does not send a form with a required field left empty', async () => {
    const user = userEvent.setup();
    renderDialog();
    await user.type(field('Nombre o razón social'), 'Molinos del Sur');
    await user.click(screen.getByRole('button', { name: 'Crear proveedor' }));
    expect(createSupplier).not.toHaveBeenCalled();
  });

  it.each([
    { refusal: 'Ya existe un proveedor con la identificación 900123456.', shown: 'Ya existe un proveedor con la identificación 900123456.' },
    { refusal: '', shown: 'No pudimos crear el proveedor.' },
  ])('a refusal "$refusal" shows "$shown" and keeps the fields', async ({ refusal, shown }) => {
    const user = userEvent.setup();
    vi.mocked(createSupplier).mockRejectedValue(new Error(refusal));
    const { onCreated } = renderDialog();
    await fillRequired(user);
    await user.click(screen.getByRole('button', { name: 'Crear proveedor' }));
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    expect(field('Nombre o razón social').value).toBe('Molinos del Sur');
    expect((screen.getByRole('button', { name: 'Crear proveedor' }) as HTMLButtonElement).disabled).toBe(false);
    expect(onCreated).not.toHaveBeenCalled();
  });

  it('cannot be closed or sent twice while saving', async () => {
    const user = userEvent.setup();
    vi.mocked(createSupplier).mockReturnValue(new Promise(() => undefined));
    const { onClose } = renderDialog();
    await fillRequired(user);
    await user.click(screen.getByRole('button', { name: 'Crear proveedor' }));
    const saving = screen.getByRole('button', { name: 'Guardando…' }) as HTMLButtonElement;
    expect(saving.disabled).toBe(true);
    await user.keyboard('{Escape}');
    expect(onClose).not.toHaveBeenCalled();
    expect(createSupplier).toHaveBeenCalledTimes(1);
  });
});
