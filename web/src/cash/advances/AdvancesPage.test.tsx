import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { bogotaDate } from '../../core/dates/bogotaDate';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { PageActivityProvider } from '../../core/ui';
import type { Customer } from '../customerRecord';
import type { AdvanceCustomerDialogProps } from './advanceCustomerDialog';
import { AdvancesPage } from './AdvancesPage';
import { ledgerRow, setFakeHostedAdvances, type FakeHostedAdvances } from './fakeHostedAdvances.testing';

// The advances page over the faked hosted advances, with a stand-in customer dialog that offers
// the customers it is given and one it was not (to try the page's own check).
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn() }));
vi.mock('../../core/api/hostedClient', () => import('./fakeHostedAdvances.testing'));

function customer(id: string, name: string, documentNumber: string): Customer {
  return { id, name, documentNumber, phone: '', email: '', address: '', city: '', country: 'CO', outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 };
}

const lucia = customer('cust-lucia', 'Lucía Restrepo', '43123456');
const andres = customer('cust-andres', 'Andrés Gómez', '80111222');
const counter = customer('cust-final', 'CONSUMIDOR FINAL', '222.222.222.222');

const bootstrap: CommercialBootstrap = {
  branches: [
    { id: 'branch-norte', name: 'Sede Norte' },
    { id: 'branch-centro', name: 'Sede Centro', isDefault: true },
  ],
  sellers: [],
  paymentMethods: [
    { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
    { id: 'pm-transferencia', name: 'Transferencia' },
    { id: 'pm-credito', name: 'Crédito propio' },
    { id: 'pm-anticipo', name: 'Anticipo' },
    { id: 'pm-nota', name: 'Nota crédito' },
  ],
  customers: [lucia, andres, counter],
  billingProfile: {},
  creditSettings: { enabled: true, paymentMethodId: 'pm-credito', termDays: 30, paymentPlan: 'full', installmentCount: 1, chargeInterest: false, monthlyInterestRate: 0, blockOverdueSales: false, limitActiveCreditSales: false } as CommercialBootstrap['creditSettings'],
  repeatedProductLineBehavior: 'merge' as CommercialBootstrap['repeatedProductLineBehavior'],
};

// Offers the customers it is given, and the final consumer apart, as a search could find it.
function FakeCustomerDialog({ customers, onSelect, onClose }: AdvanceCustomerDialogProps) {
  const pick = (entry: Customer) => () => {
    onSelect(entry);
    onClose();
  };
  return (
    <div role="dialog" aria-label="Clientes">
      <ul aria-label="Ofrecidos">
        {customers.map((entry) => (
          <li key={entry.id}>
            <button type="button" onClick={pick(entry)}>{`elegir ${entry.name}`}</button>
          </li>
        ))}
      </ul>
      <button type="button" onClick={pick(counter)}>
        encontrado CONSUMIDOR FINAL
      </button>
    </div>
  );
}

let advances: FakeHostedAdvances;

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockResolvedValue(bootstrap);
  advances = setFakeHostedAdvances([])!;
});

afterEach(cleanup);

function renderPage(isDirection = false) {
  render(
    <PageActivityProvider isActive>
      <AdvancesPage tenantId="tenant-demo" tenantName="Papelería Lucero" branding={defaultBrandTheme} isActive isDirection={isDirection} CustomerDialog={FakeCustomerDialog} />
    </PageActivityProvider>,
  );
}

async function openDialog(user: ReturnType<typeof userEvent.setup>) {
  await user.click(await screen.findByRole('button', { name: /Buscar o crear cliente|·/ }));
  return screen.getByRole('dialog', { name: 'Clientes' });
}

async function choose(user: ReturnType<typeof userEvent.setup>, name: string) {
  await user.click(within(await openDialog(user)).getByRole('button', { name: `elegir ${name}` }));
}

const amountField = () => screen.getByRole('spinbutton', { name: 'Valor recibido o devuelto' });
const balanceFigure = () => screen.getByText('Disponible para próximas compras').parentElement!;
const calls = (name: string) => advances.calls.filter((call) => call.name === name);

describe('AdvancesPage', () => {
  it('records an advance with F2, prints its receipt, and reads the balance and history again', async () => {
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a00'));
    expect(screen.getByRole('combobox', { name: 'Sucursal' })).toHaveProperty('value', 'branch-centro');
    expect(within(screen.getByRole('combobox', { name: 'Medio real de pago' })).getAllByRole('option').map((option) => option.textContent)).toEqual([
      'Efectivo',
      'Transferencia',
    ]);
    await user.type(amountField(), '50000');
    await user.type(screen.getByRole('textbox', { name: 'Referencia (si aplica)' }), 'Caja 1');
    await user.keyboard('{F2}');

    const receipt = await screen.findByRole('article', { name: 'Comprobante interno de anticipo ANT-000001' });
    expect(receipt.getAttribute('data-format')).toBe('ticket');
    expect(receipt.textContent).toContain('Papelería Lucero');
    expect(receipt.textContent).toContain('Lucía Restrepo · 43123456');
    expect(receipt.textContent).toContain(`${bogotaDate()} · Efectivo`);
    expect(receipt.textContent).toContain('$\u00a050.000');
    expect(receipt.textContent).toContain('No es factura ni nota crédito.');
    expect(calls('record_customer_advance_v1')[0].args).toMatchObject({
      p_amount_cop: 50_000,
      p_branch_id: 'branch-centro',
      p_customer_id: 'cust-lucia',
      p_effective_on: bogotaDate(),
      p_payment_method_id: 'pm-efectivo',
      p_reference: 'Caja 1',
    });
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a050.000'));
    expect(amountField()).toHaveProperty('value', '');
    const history = screen.getByRole('region', { name: 'Anticipos del cliente' });
    await waitFor(() => expect(within(history).getByRole('button', { expanded: false }).textContent).toContain('ANT-000001'));
  });

  it('offers only identified customers and keeps the previous one when the final consumer is picked', async () => {
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    const dialog = await openDialog(user);
    expect(within(within(dialog).getByRole('list', { name: 'Ofrecidos' })).getAllByRole('button').map((button) => button.textContent)).toEqual([
      'elegir Lucía Restrepo',
      'elegir Andrés Gómez',
    ]);
    await user.click(within(dialog).getByRole('button', { name: 'encontrado CONSUMIDOR FINAL' }));
    expect(screen.getAllByRole('alert')[0].textContent).toContain('Elige un cliente identificado; Consumidor final no puede tener anticipos.');
    expect(screen.getByRole('button', { name: 'Lucía Restrepo · 43123456' })).toBeTruthy();
  });

  it('retries a lost answer with the same request id, then takes a new one for the next advance', async () => {
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a00'));
    await user.type(amountField(), '20000');
    advances.dropNextAnswer = true;
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    expect((await screen.findAllByRole('alert'))[0].textContent).toContain('No pudimos guardar el anticipo. Comprueba los datos y reintenta.');
    expect(amountField()).toHaveProperty('value', '20000');
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    await screen.findByRole('article', { name: 'Comprobante interno de anticipo ANT-000001' });
    await user.type(amountField(), '1000');
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    await screen.findByRole('article', { name: 'Comprobante interno de anticipo ANT-000002' });

    const ids = calls('record_customer_advance_v1').map((call) => call.args.p_request_id);
    expect(ids[0]).toBe(ids[1]);
    expect(ids[2]).not.toBe(ids[0]);
    expect(advances.ledger).toHaveLength(2);
  });

  it('shows a refusal and keeps the form for a retry', async () => {
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a00'));
    await user.type(amountField(), '50000');
    advances.refusal = 'ADVANCE_OPEN_CASH_REQUIRED';
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    const alerts = await screen.findAllByRole('alert');
    expect(alerts.map((alert) => alert.textContent)).toEqual([
      'Abre la caja de esta sucursal antes de recibir o devolver efectivo.',
      'Abre la caja de esta sucursal antes de recibir o devolver efectivo.',
    ]);
    expect(amountField()).toHaveProperty('value', '50000');
    expect(screen.queryByRole('article')).toBeNull();
  });

  it('asks for every part of the form when a method is missing', async () => {
    vi.mocked(loadCommercialBootstrap).mockResolvedValue({ ...bootstrap, paymentMethods: [{ id: 'pm-anticipo', name: 'Anticipo' }] });
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a00'));
    await user.type(amountField(), '5000');
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    expect(screen.getAllByRole('alert')[0].textContent).toContain('Selecciona cliente, sucursal, medio real y un valor válido.');
    expect(advances.calls).toEqual([]);
  });

  it('gives the refund to the owner only: no date, at most the balance, a new request id each switch', async () => {
    advances.ledger.push(ledgerRow('r-1', { amount_cop: 30_000, number: 'ANT-000001' }));
    const user = userEvent.setup();
    renderPage(false);
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a030.000'));
    expect(screen.queryByRole('button', { name: 'Devolver saldo disponible' })).toBeNull();
    cleanup();

    renderPage(true);
    await choose(user, 'Lucía Restrepo');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a030.000'));
    // A recording refused first: the refund must not reuse its request id.
    await user.type(amountField(), '5000');
    advances.refusal = 'ADVANCE_REFERENCE_REQUIRED';
    await user.click(screen.getByRole('button', { name: 'Guardar anticipo' }));
    await screen.findAllByRole('alert');
    await user.clear(amountField());
    await user.click(screen.getByRole('button', { name: 'Devolver saldo disponible' }));
    expect(screen.getByRole('heading', { name: /Devolver saldo$/ })).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByLabelText('Fecha')).toHaveProperty('disabled', true);
    expect(amountField().getAttribute('max')).toBe('30000');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Medio real de devolución' }), 'pm-transferencia');
    await user.type(amountField(), '10000');
    await user.click(screen.getByRole('button', { name: 'Confirmar devolución' }));

    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a020.000'));
    expect(screen.getByRole('button', { name: 'Guardar anticipo' })).toBeTruthy();
    const [refund] = calls('refund_customer_advance_v1');
    expect(refund.args).toMatchObject({ p_amount_cop: 10_000, p_payment_method_id: 'pm-transferencia' });
    expect(refund.args.p_request_id).not.toBe(calls('record_customer_advance_v1')[0].args.p_request_id);
    expect(refund.args).not.toHaveProperty('p_effective_on');
    expect(screen.queryByRole('article')).toBeNull();
  });

  it('holds the refund button while the balance is 0', async () => {
    const user = userEvent.setup();
    renderPage(true);
    await choose(user, 'Andrés Gómez');
    await waitFor(() => expect(balanceFigure().textContent).toContain('$\u00a00'));
    await user.click(screen.getByRole('button', { name: 'Devolver saldo disponible' }));
    expect(screen.getByRole('button', { name: 'Confirmar devolución' })).toHaveProperty('disabled', true);
  });

  it('says so when the customers cannot be loaded', async () => {
    vi.mocked(loadCommercialBootstrap).mockRejectedValue(new Error('Failed to fetch'));
    renderPage();
    expect((await screen.findByRole('alert')).textContent).toContain('No pudimos cargar los clientes. Reintenta con conexión.');
  });

  it('shows the whole tenant\'s history in its own view and keeps the chosen customer meanwhile', async () => {
    advances.ledger.push(ledgerRow('r-1', { amount_cop: 30_000, number: 'ANT-000001', effective_on: bogotaDate() }));
    const user = userEvent.setup();
    renderPage();
    await choose(user, 'Lucía Restrepo');
    const views = screen.getByRole('group', { name: 'Vistas de anticipos' });
    await user.click(within(views).getByRole('button', { name: 'Historial de anticipos' }));
    const history = screen.getByRole('region', { name: 'Historial de anticipos' });
    await waitFor(() => expect(within(history).getByText(`1 anticipo · ${bogotaDate()} a ${bogotaDate()}`)).toBeTruthy());
    await user.click(within(views).getByRole('button', { name: 'Registrar anticipo' }));
    expect(screen.getByRole('button', { name: 'Lucía Restrepo · 43123456' })).toBeTruthy();
  });
});
