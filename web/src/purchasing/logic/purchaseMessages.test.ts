// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import type { PurchasePayment } from '../records/payment';
import type { Purchase, PurchaseLine } from '../records/purchase';
import { purchaseFailureMessage, purchaseSavedMessage } from './purchaseMessages';

const line = (quantity: number): PurchaseLine => ({
  id: `line-${quantity}`,
  productId: `product-${quantity}`,
  productName: 'Café',
  quantity,
  returnedQuantity: 0,
  unitCostBeforeTaxCop: 1_000,
  taxRate: 0,
  subtotalCop: 1_000 * quantity,
  taxCop: 0,
  totalCop: 1_000 * quantity,
});

const purchase = (paymentType: Purchase['paymentType'], dueAt: string | null, quantities = [2, 3, 4]): Purchase => ({
  id: 'purchase-1',
  number: 'COMP-0005',
  createdAt: '2026-03-10T15:00:00Z',
  status: 'validated',
  supplierId: 'supplier-tostadores',
  supplierName: 'Tostadores del Valle S.A.S.',
  supplierInvoiceNumber: 'FV-1001',
  locationName: 'Bodega principal',
  invoiceDate: '2026-03-10',
  deliveredAt: '2026-03-10',
  dueAt,
  paymentType,
  paymentMethodName: null,
  subtotalCop: 150_000,
  taxCop: 0,
  grossTotalCop: 150_000,
  totalWithholdingCop: 0,
  netPayableCop: 150_000,
  lineCount: quantities.length,
  lines: quantities.map(line),
  withholdings: [],
});

const cash = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'cash', paymentMethodId: 'pm-efectivo' });
const credit = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'credit', creditDays: 30 });
const units = '¡Compra COMP-0005 lista! El inventario sumó 9 unidad(es). ';

describe('the message of a saved purchase', () => {
  it.each([
    { case: 'paid in cash', saved: purchase('cash', null), payments: [cash(150_000)], ending: 'El pago quedó registrado.' },
    { case: 'all on credit', saved: purchase('credit', '2026-04-09'), payments: [credit(150_000)], ending: 'Cuenta por pagar creada por $\u00a0150.000 con vencimiento 2026-04-09.' },
    {
      case: 'cash first, then credit',
      saved: purchase('cash', '2026-04-09'),
      payments: [cash(100_000), credit(50_000)],
      ending: 'Cuenta por pagar creada por $\u00a050.000 con vencimiento 2026-04-09.',
    },
    {
      case: 'credit first, then cash',
      saved: purchase('credit', '2026-04-09'),
      payments: [credit(50_000), cash(100_000)],
      ending: 'Cuenta por pagar creada por $\u00a050.000 con vencimiento 2026-04-09.',
    },
  ])('quotes the credit part when there is one: $case', ({ saved, payments, ending }) => {
    expect(purchaseSavedMessage(saved, payments)).toBe(units + ending);
  });

  it('sums fractional quantities exactly', () => {
    expect(purchaseSavedMessage(purchase('cash', null, [0.1, 0.2]), [cash(300)])).toContain('sumó 0,3 unidad(es).');
  });
});

describe('the message of a failed save', () => {
  const duplicate = 'Esta factura ya está registrada para este proveedor. Revisa el número de la factura e intenta nuevamente.';
  it.each([
    ['PURCHASE_ALREADY_EXISTS: la factura FV-1 ya está registrada para este proveedor.', duplicate],
    ['purchase_already_exists', duplicate],
    ['ERROR: Duplicate Key value violates unique constraint', duplicate],
    ['La FACTURA FV-1 ya fue REGISTRADA', duplicate],
    ['La factura\nquedó registrada', duplicate],
    ['Registrada la factura', 'Registrada la factura'],
    ['La solicitud ya se registró con otro contenido.', 'La solicitud ya se registró con otro contenido.'],
    ['No hay stock suficiente.', 'No hay stock suficiente.'],
  ])('%j shows %j', (message, shown) => {
    expect(purchaseFailureMessage(new ApiResponseError(409, message))).toBe(shown);
  });

  it('falls back to its own sentence without a message', () => {
    expect(purchaseFailureMessage(new Error(''))).toBe('No pudimos validar la compra.');
    expect(purchaseFailureMessage('boom')).toBe('No pudimos validar la compra.');
  });
});
