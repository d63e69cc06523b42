import { describe, expect, it } from 'vitest';
import type { Purchase, PurchaseLine } from '../records/purchase';
import { cappedReturnQuantity, returnableQuantity } from './returnQuantities';
import { requestIdFor } from '../../core/api/requestIdentity';
import { supplierReturnContent } from './returnRequest';
import { returnLineTotalCop, returnVoucherLines } from './returnVoucher';
import type { SupplierReturnContent } from './supplierReturnRecords';

const line = (quantity: number, returnedQuantity: number) => ({ quantity, returnedQuantity });

describe('return quantities', () => {
  it.each([
    ['3 bought, 1 returned: what is left', 3, 1, 2],
    ['3 bought, 1.1 returned: exact thousandths', 3, 1.1, 1.9],
    ['fully returned', 2, 2, 0],
    ['more returned than bought never goes negative', 2, 2.5, 0],
  ])('%s', (_case, quantity, returned, left) => {
    expect(returnableQuantity(line(quantity, returned))).toBe(left);
  });

  it.each([
    ['5 on 3 bought and 1 returned stores 2', 5, line(3, 1), 2],
    ['within the cap stays as typed', 1.5, line(3, 1), 1.5],
    ['a fully returned line takes nothing', 1, line(2, 2), 0],
    ['below 0 is 0', -2, line(3, 0), 0],
    ['not a number is 0', Number.NaN, line(3, 0), 0],
    ['more than 3 decimals keeps 3', 1.2345, line(3, 0), 1.235],
    ['the cap after 1.1 returned is 1.9', 2, line(3, 1.1), 1.9],
  ])('%s', (_case, typed, purchaseLine, stored) => {
    expect(cappedReturnQuantity(typed, purchaseLine)).toBe(stored);
  });
});

const purchaseLine = (id: string, productId: string, overrides: Partial<PurchaseLine> = {}): PurchaseLine => ({
  id,
  productId,
  productName: `Producto ${productId}`,
  productReference: `REF-${productId}`,
  barcode: null,
  quantity: 3,
  returnedQuantity: 0,
  unitCostBeforeTaxCop: 10_000,
  taxRate: 19,
  subtotalCop: 30_000,
  taxCop: 5_700,
  totalCop: 35_700,
  ...overrides,
});

const purchase = { id: 'purchase-1', lines: [purchaseLine('l1', 'cafe'), purchaseLine('l2', 'azucar', { unitCostBeforeTaxCop: 1_250, taxRate: 5 }), purchaseLine('l3', 'filtro', { taxRate: 0, unitCostBeforeTaxCop: 333 })] } satisfies Pick<Purchase, 'id' | 'lines'>;

describe('the return request', () => {
  it('sends only the lines with a quantity, in the purchase order, whatever order they were typed in', () => {
    expect(supplierReturnContent(purchase, 'expired', { l3: 2, l2: 0, l1: 1.5 }, '2025-03-10')).toEqual({
      purchaseId: 'purchase-1',
      reason: 'expired',
      returnedAt: '2025-03-10',
      lines: [
        { productId: 'cafe', purchaseLineId: 'l1', quantity: 1.5 },
        { productId: 'filtro', purchaseLineId: 'l3', quantity: 2 },
      ],
    });
  });

  const base = supplierReturnContent(purchase, 'defective', { l1: 1 }, '2025-03-10');
  const keys = () => {
    let count = 0;
    return () => `key-${++count}`;
  };

  it.each<[string, SupplierReturnContent]>([
    ['the reason', { ...base, reason: 'other' }],
    ['a quantity', supplierReturnContent(purchase, 'defective', { l1: 2 }, '2025-03-10')],
    ['the lines', supplierReturnContent(purchase, 'defective', { l1: 1, l2: 1 }, '2025-03-10')],
    ['the purchase', { ...base, purchaseId: 'purchase-2' }],
    ['the date', { ...base, returnedAt: '2025-03-11' }],
  ])('a change of %s makes a new key; the same content again keeps it', (_field, changed) => {
    const newKey = keys();
    const first = requestIdFor(null, base, newKey);
    expect(requestIdFor(first, supplierReturnContent(purchase, 'defective', { l1: 1 }, '2025-03-10'), newKey).id).toBe('key-1');
    expect(requestIdFor(first, changed, newKey).id).toBe('key-2');
  });
});

describe('the voucher lines', () => {
  it.each([
    ['1.5 × 10.000 at 19 %', 1.5, 10_000, 19, 17_850],
    ['a half peso rounds up', 1, 1_250, 5, 1_313],
    ['0.1 × 333 without VAT', 0.1, 333, 0, 33],
    ['0.7 × 90 is exactly 63', 0.7, 90, 0, 63],
    ['an exact half peso rounds up', 0.5, 1, 0, 1],
  ])('%s', (_case, quantity, cost, rate, total) => {
    expect(returnLineTotalCop(quantity, cost, rate)).toBe(total);
  });

  it('are built from the purchase lines returned, with the returned quantity', () => {
    const content = supplierReturnContent(purchase, 'defective', { l1: 1.5 }, '2025-03-10');
    expect(returnVoucherLines(purchase, content)).toEqual([
      {
        id: 'l1',
        productId: 'cafe',
        productName: 'Producto cafe',
        productReference: 'REF-cafe',
        purchaseLineId: 'l1',
        quantity: 1.5,
        taxRate: 19,
        unitCostBeforeTaxCop: 10_000,
        totalCop: 17_850,
      },
    ]);
  });
});
