import { describe, expect, it } from 'vitest';
import type { PurchaseLineDraft } from '../records/purchase';
import { requestIdFor } from '../../core/api/requestIdentity';
import { purchaseRequestContent, type PurchaseForm } from './purchaseRequest';

const cafe: PurchaseLineDraft = { name: 'Café molido 500 g', productId: 'product-cafe', quantity: 2, reference: 'CAF-500', taxApplies: true, taxRate: 19, unitCostBeforeTaxCop: 14_000 };
const form: PurchaseForm = {
  supplierId: 'supplier-tostadores',
  supplierInvoiceNumber: '  FV-1001 ',
  invoiceDate: '2026-03-08',
  deliveredAt: '2026-03-09',
  paymentDate: '2026-03-10',
  locationId: 'location-bodega',
  lines: [cafe],
  payments: [{ amountCop: 33_320, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }],
  withholdings: [],
  notes: '',
};
const today = '2026-03-10';

describe('the body of a purchase', () => {
  it('sends one cash part as the type and method alone, without payments, notes or empty fields', () => {
    expect(purchaseRequestContent(form, today)).toStrictEqual({
      supplierId: 'supplier-tostadores',
      supplierInvoiceNumber: 'FV-1001',
      invoiceDate: '2026-03-08',
      deliveredAt: '2026-03-09',
      paymentDate: '2026-03-10',
      locationId: 'location-bodega',
      lines: [{ productId: 'product-cafe', quantity: 2, taxApplies: true, taxRate: 19, unitCostBeforeTaxCop: 14_000 }],
      paymentType: 'cash',
      paymentMethodId: 'pm-efectivo',
      creditDays: 0,
      withholdings: [],
    });
  });

  it('sends a mixed split whole, with the first part first and the credit days of the credit part', () => {
    const payments = [
      { amountCop: 20_000, paymentType: 'credit' as const, creditDays: 45 },
      { amountCop: 13_320, paymentType: 'transfer' as const, paymentMethodId: 'pm-transferencia' },
    ];
    const content = purchaseRequestContent({ ...form, payments, notes: 'Llegó incompleto', paymentDate: '' }, today);
    expect(content).toMatchObject({ paymentType: 'credit', creditDays: 45, payments, notes: 'Llegó incompleto', paymentDate: today });
    expect(content).not.toHaveProperty('paymentMethodId');
  });

  it('sends only the effective withholdings', () => {
    const withholdings = [
      { baseCop: 28_000, concept: 'retefuente' as const, customName: 'Compra de productos · proveedor declarante', percentage: 2.5 },
      { baseCop: 28_000, concept: 'reteica' as const, customName: 'ReteICA', percentage: 0 },
      { baseCop: 28_000, concept: 'other' as const, customName: ' ', percentage: 1 },
    ];
    expect(purchaseRequestContent({ ...form, withholdings }, today).withholdings).toEqual([withholdings[0]]);
  });
});

describe('the key of a purchase', () => {
  const keys = () => {
    let next = 0;
    return () => `key-${(next += 1)}`;
  };

  it('stays for every retry of the same content, also after a failed attempt', () => {
    const newKey = keys();
    const first = requestIdFor(null, purchaseRequestContent(form, today), newKey);
    const retried = requestIdFor(first, purchaseRequestContent({ ...form }, today), newKey);
    expect([first.id, retried.id]).toEqual(['key-1', 'key-1']);
  });

  it.each([
    { case: 'a quantity fixed', change: { lines: [{ ...cafe, quantity: 3 }] } },
    { case: 'a line added', change: { lines: [cafe, { ...cafe, productId: 'product-arroz', name: 'Arroz' }] } },
    { case: 'another invoice number', change: { supplierInvoiceNumber: 'FV-1002' } },
    { case: 'another split', change: { payments: [{ amountCop: 33_320, paymentType: 'credit' as const, creditDays: 30 }] } },
  ])('is new when the content differs from the last attempt: $case', ({ change }) => {
    const newKey = keys();
    const first = requestIdFor(null, purchaseRequestContent(form, today), newKey);
    const changed = requestIdFor(first, purchaseRequestContent({ ...form, ...change }, today), newKey);
    expect(changed.id).toBe('key-2');
    // Going back to the first content is again a change from the attempt just sent.
    expect(requestIdFor(changed, purchaseRequestContent(form, today), newKey).id).toBe('key-3');
  });

  it('is renewed after a success, even for the same content', () => {
    const newKey = keys();
    requestIdFor(null, purchaseRequestContent(form, today), newKey);
    expect(requestIdFor(null, purchaseRequestContent(form, today), newKey).id).toBe('key-2');
  });

  it('is made of a random UUID by default', () => {
    expect(requestIdFor(null, purchaseRequestContent(form, today)).id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});
