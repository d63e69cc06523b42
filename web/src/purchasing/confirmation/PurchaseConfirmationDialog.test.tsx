import { act, cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useRef, useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createPurchase } from '../api/purchasingApi';
import { requestIdFor, type HeldRequestId } from '../../core/api/requestIdentity';
import { todayInBogota } from '../logic/purchaseText';
import { purchaseTotals } from '../logic/purchaseTotals';
import type { PurchasePayment } from '../records/payment';
import type { CreatePurchaseRequest, Purchase, PurchaseLineDraft } from '../records/purchase';
import type { PurchaseWithholding } from '../records/withholding';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import { PurchaseConfirmationDialog } from './PurchaseConfirmationDialog';

vi.mock('../api/purchasingApi', () => ({ createPurchase: vi.fn() }));
vi.mock('../../core/config/buildSettings', () => ({ buildSettings: { dianWithholdingSourceUrl: 'https://fuente.example/retencion' } }));

const create = vi.mocked(createPurchase);

const threeLines: PurchaseLineDraft[] = [
  { name: 'Café molido 500 g', productId: 'p-cafe', quantity: 2, reference: 'CAF-500', taxApplies: true, taxRate: 19, unitCostBeforeTaxCop: 10_000 },
  { name: 'Azúcar 1 kg', productId: 'p-azucar', quantity: 3, reference: null, taxApplies: true, taxRate: 5, unitCostBeforeTaxCop: 1_250 },
  { name: 'Filtros de papel', productId: 'p-filtro', quantity: 4, reference: null, taxApplies: false, taxRate: 0, unitCostBeforeTaxCop: 500 },
];
const oneLine: PurchaseLineDraft[] = [{ name: 'Molino industrial', productId: 'p-molino', quantity: 1, reference: 'MOL-1', taxApplies: false, taxRate: 0, unitCostBeforeTaxCop: 150_000 }];

const cash = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'cash', paymentMethodId: 'pm-cash' });
const methods = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia', isDefault: false },
];

function tomorrow(): string {
  const date = new Date(`${todayInBogota()}T12:00:00Z`);
  date.setUTCDate(date.getUTCDate() + 1);
  return date.toISOString().slice(0, 10);
}

interface HarnessProps {
  lines: PurchaseLineDraft[];
  payments: PurchasePayment[];
  paymentDate?: string;
  onMessage(message: string): void;
  onSaved(purchase: Purchase): void;
  onClose(): void;
}

// Holds what the purchase entry holds around the dialog, with the entry's key rule.
function Harness({ lines, payments: startPayments, paymentDate: startDate = todayInBogota(), onMessage, onSaved, onClose }: HarnessProps) {
  const [payments, setPayments] = useState(startPayments);
  const [creditDays, setCreditDays] = useState(30);
  const [withholdings, setWithholdings] = useState<PurchaseWithholding[]>([]);
  const [deliveredAt, setDeliveredAt] = useState('2026-12-16');
  const [paymentDate, setPaymentDate] = useState(startDate);
  const [notes, setNotes] = useState('');
  const heldKey = useRef<HeldRequestId | null>(null);
  return (
    <PurchaseConfirmationDialog
      tenantId="tenant-1"
      supplier={{ id: 'supplier-tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900777222', defaultCreditDays: 30 }}
      supplierInvoiceNumber="FV-8812"
      invoiceDate="2026-12-15"
      locationId="loc-main"
      locationName="Bodega principal"
      lines={lines}
      totals={purchaseTotals(lines, withholdings)}
      paymentMethods={methods}
      payments={payments}
      onPaymentsChange={setPayments}
      creditDays={creditDays}
      onCreditDaysChange={setCreditDays}
      withholdings={withholdings}
      onWithholdingsChange={setWithholdings}
      deliveredAt={deliveredAt}
      onDeliveredAtChange={setDeliveredAt}
      paymentDate={paymentDate}
      onPaymentDateChange={setPaymentDate}
      notes={notes}
      onNotesChange={setNotes}
      keyFor={(content) => (heldKey.current = requestIdFor(heldKey.current, content)).id}
      onMessage={onMessage}
      onClose={onClose}
      onSaved={onSaved}
    />
  );
}

function open(props: Partial<HarnessProps> & Pick<HarnessProps, 'lines' | 'payments'>) {
  const calls = { onMessage: vi.fn(), onSaved: vi.fn(), onClose: vi.fn() };
  render(<Harness {...calls} {...props} />);
  return { ...calls, user: userEvent.setup() };
}

const text = (element: Element) => (element.textContent ?? '').replace(/\u00a0/g, ' ');
const saveButton = () => screen.getByRole('button', { name: /Guardar y actualizar inventario|Guardando…/ });
const sent = (call = 0) => create.mock.calls[call][0] as CreatePurchaseRequest;

beforeEach(() => {
  create.mockReset();
});
afterEach(cleanup);

describe('PurchaseConfirmationDialog', () => {
  it('shows the purchase to confirm, and Escape never closes it', async () => {
    const { user, onClose } = open({ lines: threeLines, payments: [cash(29_738)] });
    const dialog = screen.getByRole('dialog', { name: 'Todo listo para recibir tu compra' });
    expect(dialog.textContent).toContain('CONFIRMA LA COMPRA');
    expect(dialog.textContent).toContain('Tostadores del Valle S.A.S. · Factura FV-8812');
    const summary = text(screen.getByRole('region', { name: 'Resumen de la compra' }));
    expect(summary).toContain('3 producto(s) · inventario en Bodega principal');
    expect(summary).toContain('Café molido 500 g · 2$ 23.800');
    expect(summary).toContain('Azúcar 1 kg · 3$ 3.938');
    expect(summary).toContain('Subtotal$ 25.750IVA$ 3.988Retenciones$ 0Neto a pagar$ 29.738');
    expect(screen.getByPlaceholderText('Algo que quieras recordar de esta compra')).toBe(screen.getByLabelText('Notas opcionales'));

    const paymentDate = screen.getByLabelText('Fecha real del pago');
    expect(paymentDate.getAttribute('max')).toBe(todayInBogota());
    expect(paymentDate).toHaveProperty('required', true);
    expect(dialog.textContent).toContain('Esta fecha corresponde al dinero recibido por el proveedor; no cambia la fecha de su factura ni el plazo del crédito.');
    expect(dialog.textContent).toContain('Tu caja queda clara: el efectivo se registra como egreso del turno abierto.');
    expect(dialog.textContent).toContain('Esta compra se registrará sin retenciones. Puedes continuar o agregarlas antes de guardar.');

    await user.keyboard('{Escape}');
    expect(onClose).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'Cerrar validación de compra' }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('lowers the net with a withholding and drops the no-withholding note', async () => {
    const { user } = open({ lines: threeLines, payments: [cash(29_738)] });
    await user.click(screen.getByRole('button', { name: /^Retenciones opcionales/ }));
    await user.click(screen.getByRole('button', { name: /Productos · 2,5%/ }));
    expect(text(screen.getByRole('region', { name: 'Resumen de la compra' }))).toContain('Retenciones-$ 644Neto a pagar$ 29.094');
    expect(screen.getByRole('dialog').textContent).not.toContain('Esta compra se registrará sin retenciones.');
  });

  it('sends only the withholdings that count: an unnamed other one or a rate of 0 neither lowers the net nor goes out', async () => {
    create.mockReturnValue(new Promise(() => {}));
    const { user } = open({ lines: threeLines, payments: [cash(29_738)] });
    await user.click(screen.getByRole('button', { name: /^Retenciones opcionales/ }));
    await user.click(screen.getByRole('button', { name: 'Ver casos especiales' }));
    await user.click(screen.getByRole('button', { name: 'ReteICA · ingresar tarifa municipal' }));
    await user.click(screen.getByRole('button', { name: 'Otra retención · ingresar tarifa' }));
    await user.type(screen.getByLabelText('Tarifa de Otra retención'), '1');
    expect(text(screen.getByRole('region', { name: 'Resumen de la compra' }))).toContain('Neto a pagar$ 29.738');
    expect(screen.getByRole('dialog').textContent).toContain('Esta compra se registrará sin retenciones.');
    await user.click(saveButton());
    expect(sent().withholdings).toEqual([]);
  });

  it('saves a split of cash then credit once, and quotes the credit part as the payable', async () => {
    let answer!: (value: { purchase: Purchase }) => void;
    create.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const split: PurchasePayment[] = [cash(100_000), { amountCop: 50_000, paymentType: 'credit', creditDays: 30 }];
    const { user, onMessage, onSaved } = open({ lines: oneLine, payments: split });

    await user.keyboard('{F2}');
    expect(saveButton().textContent).toBe('Guardando…');
    expect(saveButton()).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Cerrar validación de compra' })).toHaveProperty('disabled', true);
    await user.keyboard('{F2}');
    expect(create).toHaveBeenCalledTimes(1);

    const request = sent();
    expect(request).toMatchObject({
      supplierId: 'supplier-tostadores',
      supplierInvoiceNumber: 'FV-8812',
      invoiceDate: '2026-12-15',
      deliveredAt: '2026-12-16',
      paymentDate: todayInBogota(),
      locationId: 'loc-main',
      lines: [{ productId: 'p-molino', quantity: 1, taxApplies: false, taxRate: 0, unitCostBeforeTaxCop: 150_000 }],
      paymentType: 'cash',
      paymentMethodId: 'pm-cash',
      creditDays: 30,
      payments: split,
      withholdings: [],
    });
    expect(request.idempotencyKey).toMatch(/^[0-9a-f-]{36}$/);
    expect(request).not.toHaveProperty('notes');

    const purchase: Purchase = { ...savedPurchase, number: 'COMP-0005', dueAt: '2027-01-14', lines: [{ ...savedPurchase.lines[0], quantity: 1 }] };
    await act(async () => answer({ purchase }));
    expect(onMessage).toHaveBeenLastCalledWith(
      '¡Compra COMP-0005 lista! El inventario sumó 1 unidad(es). Cuenta por pagar creada por $\u00a050.000 con vencimiento 2027-01-14.',
    );
    expect(onSaved).toHaveBeenCalledWith(purchase);
  });

  it.each([
    ['a supplier invoice already registered', 'PURCHASE_ALREADY_EXISTS: la factura FV-8812 ya está registrada para este proveedor.', 'Esta factura ya está registrada para este proveedor. Revisa el número de la factura e intenta nuevamente.'],
    ['a lost answer', 'No pudimos conectar con el servidor.', 'No pudimos conectar con el servidor.'],
  ])('after %s keeps everything, alerts in its footer and retries the same content with the same key', async (_case, refusal, shown) => {
    create.mockRejectedValue(new Error(refusal));
    const { user, onMessage, onSaved } = open({ lines: threeLines, payments: [cash(29_738)] });
    await user.click(saveButton());
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toBe(`Revisa la factura del proveedor${shown}`);
    expect(onMessage).toHaveBeenLastCalledWith(shown);
    expect(onSaved).not.toHaveBeenCalled();
    expect(screen.getByRole('dialog')).toBeTruthy();

    await user.click(saveButton());
    expect(create).toHaveBeenCalledTimes(2);
    expect(sent(1).idempotencyKey).toBe(sent(0).idempotencyKey);

    // Changed content is another purchase: it never reuses the key of the attempt before.
    await user.type(screen.getByLabelText('Notas opcionales'), 'Caja golpeada');
    await user.click(saveButton());
    expect(sent(2).notes).toBe('Caja golpeada');
    expect(sent(2).idempotencyKey).not.toBe(sent(1).idempotencyKey);
    await screen.findByRole('alert');
  });

  it('refuses a split that does not cover the purchase or pays after today, without a request', async () => {
    const { user, onMessage } = open({ lines: threeLines, payments: [cash(20_000)] });
    expect(saveButton()).toHaveProperty('disabled', true);
    await user.keyboard('{F2}');
    expect(within(screen.getByRole('alert')).getByText('Distribuye el valor hasta completar exactamente la compra.')).toBeTruthy();
    expect(screen.getByRole('alert').textContent).toContain('Revisa la factura del proveedor');
    expect(onMessage).toHaveBeenLastCalledWith('Distribuye el valor hasta completar exactamente la compra.');
    cleanup();

    open({ lines: threeLines, payments: [cash(29_738)], paymentDate: tomorrow() });
    expect(saveButton()).toHaveProperty('disabled', true);
    cleanup();

    // All on credit needs no payment date.
    open({ lines: threeLines, payments: [{ amountCop: 29_738, paymentType: 'credit', creditDays: 30 }], paymentDate: '' });
    expect(saveButton()).toHaveProperty('disabled', false);
    expect(create).not.toHaveBeenCalled();
  });
});
