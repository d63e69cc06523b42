import { act, cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { todayInBogota } from '../logic/purchaseText';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import type { SupplierPayable, SupplierPayablesAnswer, SupplierPayment } from './payableRecords';
import { createSupplierPayment, listSupplierPayables } from './payablesApi';
import { PayablesBoard } from './PayablesBoard';

vi.mock('./payablesApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listSupplierPayables: vi.fn(), createSupplierPayment: vi.fn() }));
const list = vi.mocked(listSupplierPayables);
const create = vi.mocked(createSupplierPayment);

const nbsp = '\u00a0';
const cop = (text: string) => `$${nbsp}${text}`;

function dayFromToday(offset: number): string {
  const [year, month, day] = todayInBogota().split('-').map(Number);
  return new Date(Date.UTC(year!, month! - 1, day! + offset)).toISOString().slice(0, 10);
}

function payable(id: string, offset: number, balanceCop: number, extra: Partial<SupplierPayable> = {}): SupplierPayable {
  return {
    id,
    supplierId: `supplier-${id}`,
    supplierName: `Proveedor ${id}`,
    supplierInvoiceNumber: `FV-${id}`,
    purchaseNumber: `COMP-${id}`,
    dueAt: dayFromToday(offset),
    originalCop: balanceCop,
    paidCop: 0,
    balanceCop,
    status: offset < 0 ? 'overdue' : 'open',
    ...extra,
  };
}

function answer(payables: SupplierPayable[]): SupplierPayablesAnswer {
  const open = payables.filter((item) => item.balanceCop > 0);
  const overdue = open.filter((item) => item.status === 'overdue');
  return {
    payables,
    summary: {
      openInvoiceCount: open.length,
      overdueCop: overdue.reduce((sum, item) => sum + item.balanceCop, 0),
      overdueInvoiceCount: overdue.length,
      supplierCount: new Set(open.map((item) => item.supplierId)).size,
      totalBalanceCop: open.reduce((sum, item) => sum + item.balanceCop, 0),
    },
  };
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const bootstrap: PurchasingBootstrap = {
  suppliers: [],
  products: [],
  locations: [],
  paymentMethods: [
    { id: 'method-cash', name: 'Efectivo' },
    { id: 'method-transfer', name: 'Transferencia' },
  ],
  recentPurchases: [],
};

const credit = payable('0001', 12, 100_001, { supplierName: 'Eléctricos Andes', supplierInvoiceNumber: 'EA-0087', paidCop: 20_000, originalCop: 120_001 });

function voucherOf(amountCop: number, number = 'CE-0002'): SupplierPayment {
  return {
    id: 'payment-2',
    number,
    paidAt: todayInBogota(),
    supplierName: 'Eléctricos Andes',
    supplierIdentificationNumber: '79555444',
    paymentMethodName: 'Efectivo',
    valueCop: amountCop,
    applications: [{ payableId: '0001', supplierInvoiceNumber: 'EA-0087', purchaseNumber: 'COMP-0001', amountCop, grossValueCop: amountCop, retefuenteCop: 0, reteivaCop: 0, reteicaCop: 0, otherWithholdingCop: 0 }],
  };
}

async function renderBoard(first: SupplierPayablesAnswer) {
  list.mockResolvedValueOnce(first);
  render(<PayablesBoard bootstrap={bootstrap} branding={defaultBrandTheme} tenantId="tenant-1" tenantName="Café La Esquina" />);
  await screen.findByText(/Ordenadas por urgencia/);
  await act(async () => {});
  return userEvent.setup();
}

const card = (name: string) => screen.getByRole('article', { name });
const paymentDialog = () => screen.getByRole('dialog', { name: 'Paga fácil, sigue avanzando' });

beforeEach(() => vi.clearAllMocks());
afterEach(cleanup);

describe('the payables board', () => {
  it('shows the figures, the overdue alert, the groups in order and the cards', async () => {
    const user = await renderBoard(
      answer([
        payable('0004', 30, 7_000),
        payable('0003', 3, 5_000),
        payable('0002', -1, 15_000, { supplierName: 'Tostadores del Valle', supplierInvoiceNumber: 'TV-4410' }),
        payable('0005', -4, 0, { status: 'paid', paidCop: 9_000, originalCop: 9_000 }),
        credit,
      ]),
    );
    for (const figure of ['Saldo por pagar', 'Vencido', 'Vence esta semana']) expect(screen.getByText(figure)).toBeTruthy();
    expect(screen.getByText('Saldo por pagar').nextElementSibling?.textContent).toBe(cop('127.001'));
    expect(screen.getByText('Vence esta semana').nextElementSibling?.textContent).toBe(cop('5.000'));
    expect(screen.getByText('Proveedores con saldo').nextElementSibling?.textContent).toBe('4');
    const alert = screen.getByRole('alert');
    expect(alert.textContent).toContain(`Tienes ${cop('15.000')} vencidos en 1 factura.`);
    expect(alert.textContent).toContain('La más atrasada es TV-4410 de Tostadores del Valle: Vencida ayer.');

    const groups = screen.getAllByRole('region').map((group) => group.getAttribute('aria-label'));
    expect(groups).toEqual(['Vencidas — págalas primero', 'Por vencer pronto', 'Más adelante']);
    expect(screen.queryByRole('article', { name: 'Proveedor 0005 · FV-0005' })).toBeNull();
    const laterGroup = screen.getByRole('region', { name: 'Más adelante' });
    expect(laterGroup.textContent).toContain(`2 facturas · ${cop('107.001')}`);
    const andes = card('Eléctricos Andes · EA-0087');
    expect(andes.textContent).toContain('Vence en 12 días');
    expect(andes.textContent).toContain(`Ya abonaste ${cop('20.000')} de ${cop('120.001')}`);
    expect(andes.textContent).toContain(`DEBES${cop('100.001')}`);
    expect(within(card('Proveedor 0004 · FV-0004')).queryByRole('progressbar')).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Ver solo las vencidas' }));
    expect(screen.getAllByRole('region').map((group) => group.getAttribute('aria-label'))).toEqual(['Vencidas — págalas primero']);
    expect(screen.getByRole('button', { name: 'Vencidas 1' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByRole('button', { name: 'Por vencer 1' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Todas 4' })).toBeTruthy();
  });

  it.each([
    ['nothing owed', [payable('0005', 2, 0, { status: 'paid' })], 'Vencidas', '¡Estás al día con tus proveedores!'],
    ['nothing in the filter', [payable('0004', 30, 7_000)], 'Vencidas', 'Nada pendiente en este filtro'],
  ])('says so with %s', async (_case, payables, filterName, title) => {
    const user = await renderBoard(answer(payables));
    await user.click(screen.getByRole('button', { name: new RegExp(`^${filterName}`) }));
    expect(screen.getByText(title)).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('drops an answer that a newer load overtook', async () => {
    const slow = deferred<SupplierPayablesAnswer>();
    list.mockReturnValueOnce(slow.promise);
    render(<PayablesBoard bootstrap={bootstrap} branding={defaultBrandTheme} tenantId="tenant-1" tenantName="Café La Esquina" />);
    list.mockResolvedValueOnce(answer([payable('0002', 3, 2_000)]));
    act(() => publishDataChange('tenant-1', ['purchases']));
    await screen.findByRole('article', { name: 'Proveedor 0002 · FV-0002' });
    await act(async () => slow.resolve(answer([payable('0009', 3, 9_000)])));
    expect(screen.queryByRole('article', { name: 'Proveedor 0009 · FV-0009' })).toBeNull();
    expect(list).toHaveBeenCalledTimes(2);
  });

  it('keeps the list shown when a reload fails', async () => {
    await renderBoard(answer([credit]));
    list.mockRejectedValueOnce(new Error(''));
    await act(async () => publishDataChange('tenant-1', ['purchases']));
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos cargar las cuentas.');
    expect(card('Eléctricos Andes · EA-0087')).toBeTruthy();
  });

  it('moves an open payment to the fresh copy of its invoice and closes it once nothing is owed', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    expect(paymentDialog().textContent).toContain(cop('100.001'));
    list.mockResolvedValueOnce(answer([{ ...credit, paidCop: 70_000, balanceCop: 50_001 }]));
    await act(async () => publishDataChange('tenant-1', ['purchases']));
    expect(paymentDialog().textContent).toContain(`Saldo pendiente${cop('50.001')}`);
    list.mockResolvedValueOnce(answer([{ ...credit, paidCop: 120_001, balanceCop: 0, status: 'paid' }]));
    await act(async () => publishDataChange('tenant-1', ['purchases']));
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('paying an invoice', () => {
  it('pays half with the remembered method, then shows the banner and the voucher and reloads', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    const dialog = paymentDialog();
    expect(within(dialog).getByRole('spinbutton', { name: 'Valor del pago' })).toBe(document.activeElement);
    expect(within(dialog).getByRole('button', { name: 'Todo el saldo' }).getAttribute('aria-pressed')).toBe('true');
    expect(within(dialog).getByRole('button', { name: 'Efectivo' }).getAttribute('aria-pressed')).toBe('true');
    expect(dialog.textContent).toContain('Con este pago la factura queda al día · Pagada ✓');

    await user.click(within(dialog).getByRole('button', { name: 'La mitad' }));
    await user.click(within(dialog).getByRole('button', { name: 'Transferencia' }));
    expect(dialog.textContent).toContain(`Después de este pago quedas debiendo ${cop('50.000')}`);
    list.mockResolvedValueOnce(answer([credit]));
    create.mockResolvedValueOnce({ payment: voucherOf(50_001) });
    list.mockResolvedValueOnce(answer([{ ...credit, paidCop: 70_001, balanceCop: 50_000 }]));
    await user.click(within(dialog).getByRole('button', { name: `Confirmar pago de ${cop('50.001')}` }));

    const request = create.mock.calls[0]![0];
    expect(request).toMatchObject({
      supplierId: 'supplier-0001',
      valueCop: 50_001,
      applications: [{ payableId: '0001', amountCop: 50_001 }],
      paymentMethodId: 'method-transfer',
      paidAt: todayInBogota(),
    });
    expect(request).not.toHaveProperty('reference');
    expect(request.idempotencyKey).toMatch(/^[0-9a-f-]{36}$/);
    expect(await screen.findByRole('dialog', { name: 'Comprobante de egreso CE-0002' })).toBeTruthy();
    expect(screen.getByRole('status').textContent).toContain(`Egreso CE-0002 · Eléctricos Andes · ${cop('50.001')}`);
    expect(await within(card('Eléctricos Andes · EA-0087')).findByText(`DEBES`)).toBeTruthy();
    expect(list).toHaveBeenCalledTimes(3);

    await user.click(screen.getByRole('button', { name: 'Cerrar comprobante de egreso' }));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    expect(within(paymentDialog()).getByRole('button', { name: 'Transferencia' }).getAttribute('aria-pressed')).toBe('true');
    expect(within(paymentDialog()).getByRole('spinbutton', { name: 'Valor del pago' })).toHaveProperty('value', '50000');
  });

  it('sends nothing when the balance moved since it was shown, and shows the fresh one', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    list.mockResolvedValueOnce(answer([{ ...credit, paidCop: 70_001, balanceCop: 50_000 }]));
    await user.click(within(paymentDialog()).getByRole('button', { name: `Confirmar pago de ${cop('100.001')}` }));
    expect(create).not.toHaveBeenCalled();
    const dialog = paymentDialog();
    expect(within(dialog).getByRole('alert').textContent).toBe('El saldo cambió. Revisa la cuenta actualizada antes de pagar.');
    expect(dialog.textContent).toContain(`Saldo pendiente${cop('50.000')}`);
    expect(dialog.textContent).toContain(`Puedes pagar máximo ${cop('50.000')}.`);
    expect(within(dialog).getByRole('button', { name: `Confirmar pago de ${cop('100.001')}` })).toHaveProperty('disabled', true);
  });

  it('closes the payment and says why when the invoice was settled meanwhile', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    list.mockResolvedValueOnce(answer([{ ...credit, paidCop: 120_001, balanceCop: 0, status: 'paid' }]));
    await user.click(within(paymentDialog()).getByRole('button', { name: `Confirmar pago de ${cop('100.001')}` }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('alert').textContent).toBe('El saldo cambió. Revisa la cuenta actualizada antes de pagar.');
    expect(create).not.toHaveBeenCalled();
  });

  it('keeps the values after a failure and retries the same content without a new check', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    await user.click(screen.getByText('Agregar referencia o nota'));
    await user.type(within(paymentDialog()).getByRole('textbox', { name: 'Referencia' }), 'TRF-1');
    list.mockResolvedValueOnce(answer([credit]));
    create.mockRejectedValueOnce(new TypeError(''));
    const confirm = () => within(paymentDialog()).getByRole('button', { name: `Confirmar pago de ${cop('100.001')}` });
    await user.click(confirm());
    expect(within(paymentDialog()).getByRole('alert').textContent).toBe('No pudimos registrar el pago.');
    expect(within(paymentDialog()).getByRole('textbox', { name: 'Referencia' })).toHaveProperty('value', 'TRF-1');

    create.mockResolvedValueOnce({ payment: voucherOf(100_001) });
    list.mockResolvedValueOnce(answer([]));
    await user.click(confirm());
    expect(create).toHaveBeenCalledTimes(2);
    expect(create.mock.calls[1]![0]).toMatchObject({ reference: 'TRF-1', valueCop: 100_001 });
    // One check before the first send, one reload after the success: none before the retry.
    expect(list).toHaveBeenCalledTimes(3);
  });

  it('is not closed by Escape while saving', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    const saving = deferred<{ payment: SupplierPayment }>();
    list.mockResolvedValueOnce(answer([credit]));
    create.mockReturnValueOnce(saving.promise);
    await user.click(within(paymentDialog()).getByRole('button', { name: `Confirmar pago de ${cop('100.001')}` }));
    expect(within(paymentDialog()).getByRole('button', { name: 'Guardando pago…' })).toHaveProperty('disabled', true);
    await user.keyboard('{Escape}');
    expect(paymentDialog()).toBeTruthy();
    list.mockResolvedValueOnce(answer([]));
    await act(async () => saving.resolve({ payment: voucherOf(100_001) }));
    expect(screen.queryByRole('dialog', { name: 'Paga fácil, sigue avanzando' })).toBeNull();
  });

  it('marks a typed amount that is not whole pesos', async () => {
    const user = await renderBoard(answer([credit]));
    await user.click(within(card('Eléctricos Andes · EA-0087')).getByRole('button', { name: 'Pagar' }));
    const field = within(paymentDialog()).getByRole('spinbutton', { name: 'Valor del pago' });
    await user.clear(field);
    await user.type(field, '1500.5');
    expect(paymentDialog().textContent).toContain('Ingresa pesos completos, sin decimales.');
    expect(field.getAttribute('aria-invalid')).toBe('true');
    expect(within(paymentDialog()).getByRole('button', { name: 'Revisa el valor del pago' })).toHaveProperty('disabled', true);
    expect(within(paymentDialog()).getByRole('button', { name: 'Otro valor' }).getAttribute('aria-pressed')).toBe('true');
  });
});
