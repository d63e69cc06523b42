// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { SupplierPayable } from './payableRecords';
import { attemptContent, checkFreshBalance, supplierPaymentRequest, type SupplierPaymentDraft } from './paymentAttempt';

const shown: SupplierPayable = {
  id: 'payable-1',
  supplierId: 'supplier-andes',
  supplierName: 'Eléctricos Andes',
  supplierInvoiceNumber: 'EA-0087',
  purchaseNumber: 'COMP-0001',
  dueAt: '2025-03-20',
  originalCop: 100_000,
  paidCop: 40_000,
  balanceCop: 60_000,
  status: 'open',
};

const draft: SupplierPaymentDraft = { amountCop: 30_000, paymentMethodId: 'method-transfer', paidAt: '2025-03-10', reference: '', notes: '' };

describe('the fresh balance before a new attempt', () => {
  it.each([
    ['unchanged', [shown], 30_000, false],
    ['paid meanwhile', [{ ...shown, paidCop: 70_000, balanceCop: 30_000 }], 30_000, true],
    ['gone', [], 30_000, true],
    ['raised', [{ ...shown, balanceCop: 80_000 }], 30_000, true],
  ])('%s: changed %s', (_case, fresh, amount, changed) => {
    expect(checkFreshBalance(fresh, shown, amount).changed).toBe(changed);
  });

  it('hands back the fresh copy when it moved', () => {
    const fresh = { ...shown, balanceCop: 10_000 };
    expect(checkFreshBalance([fresh], shown, 30_000)).toEqual({ changed: true, fresh });
  });
});

describe('the payment request', () => {
  it('pays one invoice by the whole amount and leaves out empty reference and notes', () => {
    expect(supplierPaymentRequest(shown, draft, 'key-1')).toEqual({
      supplierId: 'supplier-andes',
      valueCop: 30_000,
      applications: [{ payableId: 'payable-1', amountCop: 30_000 }],
      paymentMethodId: 'method-transfer',
      paidAt: '2025-03-10',
      idempotencyKey: 'key-1',
    });
    const typed = supplierPaymentRequest(shown, { ...draft, reference: ' TRF-1 ', notes: 'Abono' }, 'key-1');
    expect([typed.reference, typed.notes]).toEqual([' TRF-1 ', 'Abono']);
  });

  it('tells attempts apart by every value of the dialog', () => {
    const base = attemptContent('payable-1', draft);
    expect(attemptContent('payable-1', { ...draft })).toBe(base);
    const variants = [
      attemptContent('payable-2', draft),
      attemptContent('payable-1', { ...draft, amountCop: 30_001 }),
      attemptContent('payable-1', { ...draft, paymentMethodId: 'method-cash' }),
      attemptContent('payable-1', { ...draft, paidAt: '2025-03-09' }),
      attemptContent('payable-1', { ...draft, reference: 'x' }),
      attemptContent('payable-1', { ...draft, notes: 'x' }),
    ];
    expect(new Set([base, ...variants]).size).toBe(7);
  });
});
