import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { defaultBrandTheme } from '../../../core/theme/tenantBranding';
import { legacyReceivable, receivable } from '../logic/portfolioFixture.testing';
import type { PaymentCollectTarget } from '../portfolioRecords';
import { PortfolioPaymentDialog, type PortfolioPaymentDialogProps } from './PortfolioPaymentDialog';

const calls = vi.hoisted(() => ({
  invoice: vi.fn(),
  legacy: vi.fn(),
  portfolio: vi.fn(),
}));
vi.mock('../../recordInvoicePayment', () => ({ recordInvoicePayment: calls.invoice }));
vi.mock('../../recordLegacyPayment', () => ({ recordLegacyPayment: calls.legacy }));
vi.mock('../../../core/offline/offlineWrites', () => ({ recordPortfolioPayment: calls.portfolio }));
// The receipt has its own tests; here it only has to show which payment it was given.
vi.mock('../receipt/PaymentReceiptDialog', () => ({
  PaymentReceiptDialog: ({ payment, refreshWarning }: { payment: { id: string }; refreshWarning?: string }) => (
    <p>
      Recibo {payment.id} {refreshWarning}
    </p>
  ),
}));

const recorded = { payment: { id: 'pay-1' }, portfolio: { receivables: [] } };
const queued = { offlineQueued: true, operationId: 'op-1', queuedAt: '2024-05-10T15:00:00Z' };

const receivables = [
  receivable('r3', { saleNumber: 'R-000103', issuedAt: '2024-03-01T15:00:00Z', balanceCop: 50_000 }),
  receivable('r1', { saleNumber: 'R-000101', issuedAt: '2024-01-01T15:00:00Z', balanceCop: 100_000 }),
  legacyReceivable('l1', { saleNumber: 'FV-2050', issuedAt: '2023-06-01T12:00:00Z', balanceCop: 45_000 }),
  receivable('r2', { saleNumber: 'R-000102', issuedAt: '2024-02-01T15:00:00Z', balanceCop: 30_000 }),
  receivable('paid', { saleNumber: 'R-000090', status: 'paid', balanceCop: 0 }),
  receivable('other', { saleNumber: 'R-000200', customerId: 'customer-andres' }),
];
const methods = [
  { id: 'pm-credito', name: 'Crédito propio' },
  { id: 'pm-anticipo', name: 'Anticipo' },
  { id: 'pm-transferencia', name: 'Transferencia' },
  { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
];

function open(target: Partial<PaymentCollectTarget> = {}, props: Partial<PortfolioPaymentDialogProps> = {}) {
  const onRecorded = vi.fn();
  const onClose = vi.fn();
  render(
    <PortfolioPaymentDialog
      tenantId="tenant-demo"
      branding={defaultBrandTheme}
      target={{ customerId: 'customer-lucia', historical: false, receivableId: 'r1', ...target }}
      receivables={receivables}
      branches={[{ id: 'branch-sur', name: 'Sede Sur' }, { id: 'branch-centro', name: 'Sede Centro', isDefault: true }]}
      paymentMethods={methods}
      creditPaymentMethodId="pm-credito"
      onClose={onClose}
      onRecorded={onRecorded}
      {...props}
    />,
  );
  return { onRecorded, onClose, user: userEvent.setup() };
}

const registrar = () => screen.getByRole('button', { name: /^Registr/ });
const amountField = () => screen.getByLabelText('¿Cuánto recibiste?') as HTMLInputElement;
const targetField = () => screen.getByLabelText('¿A qué factura aplicas el pago?') as HTMLSelectElement;
const previewRows = () => within(screen.getByRole('region', { name: 'Así se aplicará el pago' })).queryAllByRole('listitem').map((row) => row.textContent);

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

beforeEach(() => {
  calls.invoice.mockReset().mockResolvedValue(recorded);
  calls.legacy.mockReset().mockResolvedValue(recorded);
  calls.portfolio.mockReset().mockResolvedValue(recorded);
});

describe('PortfolioPaymentDialog', () => {
  it('opens on the clicked invoice among the customer’s open receivables, oldest first', () => {
    open();
    expect(screen.getByRole('heading', { name: 'Lucía Restrepo' })).toBeTruthy();
    expect(screen.getByText('1020304050 · 4 facturas pendientes')).toBeTruthy();
    expect([...targetField().options].map((option) => option.text)).toEqual([
      'FV-2050 · Saldo $\u00a045.000 · Heredada',
      'R-000101 · Saldo $\u00a0100.000',
      'R-000102 · Saldo $\u00a030.000',
      'R-000103 · Saldo $\u00a050.000',
      'Todas las facturas de Tendral · Más antiguas primero',
    ]);
    expect(targetField().value).toBe('r1');
    expect(amountField().value).toBe('100000');
    expect(screen.getByText('Saldo de esta factura: $ 100.000')).toBeTruthy();
    expect([...(screen.getByLabelText('Medio recibido') as HTMLSelectElement).options].map((option) => option.text)).toEqual(['Transferencia', 'Efectivo']);
    expect((screen.getByLabelText('Medio recibido') as HTMLSelectElement).value).toBe('pm-efectivo');
    expect((screen.getByLabelText('Sucursal y caja') as HTMLSelectElement).value).toBe('branch-centro');
    expect(registrar().textContent).toBe('Registrar $\u00a0100.000');
  });

  it('pays the selected invoice through its procedure, then shows the receipt', async () => {
    const { onRecorded, user } = open();
    await user.type(screen.getByLabelText('Nota opcional'), '  Pagó en la tienda  ');
    await user.click(registrar());
    expect(await screen.findByText('Recibo pay-1')).toBeTruthy();
    expect(calls.invoice).toHaveBeenCalledWith({
      requestId: expect.stringMatching(/^[0-9a-f-]{36}$/),
      amountCop: 100_000,
      branchId: 'branch-centro',
      customerId: 'customer-lucia',
      note: 'Pagó en la tienda',
      paymentMethodId: 'pm-efectivo',
      tenantId: 'tenant-demo',
      receivableId: 'r1',
      historical: false,
    });
    expect(onRecorded).toHaveBeenCalledWith(recorded);
    expect(calls.portfolio).not.toHaveBeenCalled();
  });

  it('spreads a payment over all Tendral invoices oldest first and sends it without a blank note', async () => {
    const { user } = open();
    await user.selectOptions(targetField(), '');
    expect(amountField().value).toBe('180000');
    expect(screen.getByText('El abono se distribuye entre las facturas indicadas, empezando por la más antigua.')).toBeTruthy();
    await user.clear(amountField());
    await user.type(amountField(), '150000');
    expect(previewRows()).toEqual(['R-000101 Saldo $\u00a0100.000$\u00a0100.000', 'R-000102 Saldo $\u00a030.000$\u00a030.000', 'R-000103 Saldo $\u00a050.000$\u00a020.000']);
    await user.click(registrar());
    await screen.findByText('Recibo pay-1');
    expect(calls.portfolio).toHaveBeenCalledWith(
      { requestId: expect.any(String), amountCop: 150_000, branchId: 'branch-centro', customerId: 'customer-lucia', paymentMethodId: 'pm-efectivo' },
      'tenant-demo',
    );
    expect(calls.invoice).not.toHaveBeenCalled();
  });

  it('spreads over the imported documents through the legacy procedure when a legacy row was clicked', async () => {
    const { user } = open({ historical: true, receivableId: 'l1' });
    await user.click(screen.getByRole('button', { name: /Pagar toda la cartera heredada/ }));
    expect(targetField().value).toBe('');
    expect(amountField().value).toBe('45000');
    await user.click(registrar());
    await screen.findByText('Recibo pay-1');
    expect(calls.legacy).toHaveBeenCalledWith(expect.objectContaining({ amountCop: 45_000, tenantId: 'tenant-demo' }));
  });

  it('keeps "Registrar" disabled once a payment was queued on this device, so it is queued once', async () => {
    calls.portfolio.mockResolvedValue(queued);
    const { onRecorded, user } = open({ receivableId: 'r2' });
    await user.selectOptions(targetField(), '');
    await user.click(registrar());
    expect(await screen.findByText('Abono guardado en este equipo. El recibo se habilitará al sincronizar y asignar su consecutivo.')).toBeTruthy();
    expect((registrar() as HTMLButtonElement).disabled).toBe(true);
    fireEvent.keyDown(window, { key: 'F2' });
    await user.click(registrar());
    expect(calls.portfolio).toHaveBeenCalledTimes(1);
    expect(onRecorded).not.toHaveBeenCalled();
    expect(screen.queryByText(/^Recibo/)).toBeNull();
  });

  it('locks while saving, then keeps the fields and the request id for a retry after a failure', async () => {
    const first = deferred<unknown>();
    calls.invoice.mockReturnValueOnce(first.promise);
    const { onClose, user } = open();
    await user.click(registrar());
    expect(registrar().textContent).toBe('Registrando…');
    expect(amountField().disabled).toBe(true);
    expect((screen.getByRole('button', { name: 'Cancelar' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.keyDown(amountField(), { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();

    first.reject(new Error('Abre la caja antes de registrar el abono.'));
    expect((await screen.findByRole('alert')).textContent).toBe('Abre la caja antes de registrar el abono.');
    expect(amountField().value).toBe('100000');
    calls.invoice.mockRejectedValueOnce(new Error(''));
    await user.click(registrar());
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos registrar el cobro.');
    await user.click(registrar());
    await screen.findByText('Recibo pay-1');
    const ids = calls.invoice.mock.calls.map(([request]) => (request as { requestId: string }).requestId);
    expect(new Set(ids).size).toBe(1);
    expect(ids).toHaveLength(3);
  });

  it('closes with Escape when not saving', () => {
    const { onClose } = open();
    fireEvent.keyDown(amountField(), { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['100001', 'El abono supera el saldo de la factura seleccionada.'],
    ['50000.5', null],
    ['', null],
    ['0', null],
  ])('an amount of %j disables "Registrar" (excess message %j)', async (typed, excess) => {
    const { user } = open();
    await user.clear(amountField());
    if (typed) await user.type(amountField(), typed);
    expect((registrar() as HTMLButtonElement).disabled).toBe(true);
    if (excess) expect(screen.getByText(excess)).toBeTruthy();
    else expect(screen.queryByText(/El abono supera/)).toBeNull();
  });

  it('tells to activate a method when none but own credit and advances exist', () => {
    open({}, { paymentMethods: methods.slice(0, 2) });
    expect(screen.getByText('Activa un medio de pago distinto de Crédito propio para registrar el cobro.')).toBeTruthy();
    expect((registrar() as HTMLButtonElement).disabled).toBe(true);
  });

  it('shows the receipt with the refresh warning of a legacy payment', async () => {
    calls.invoice.mockResolvedValue({ payment: { id: 'pay-2' }, refreshWarning: 'Actualiza la cartera.' });
    const { user } = open();
    await user.click(registrar());
    expect(await screen.findByText('Recibo pay-2 Actualiza la cartera.')).toBeTruthy();
  });
});
