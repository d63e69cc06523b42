// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cafe, camiseta } from './returnFixtures.testing';
import { createSalesReturnRequestOf, requestDraftFor, returnContentOf } from './returnRequest';

const lines = [
  { product: camiseta, quantity: 2, unitValueCop: 9_000 },
  { product: cafe, quantity: 0, unitValueCop: 3_333 },
];
const place = { branchId: 'branch-centro', locationId: 'bodega-principal', customerId: 'customer-marta' };

function keys() {
  let next = 0;
  return () => `key-${(next += 1)}`;
}

describe('the request of a return', () => {
  it('sends only the lines returned, with its keys in order and saleId only from an invoice', () => {
    const fromSale = createSalesReturnRequestOf(requestDraftFor(returnContentOf({ ...place, saleId: 'sale-1', lines }), null, keys()));
    expect(Object.keys(fromSale)).toEqual(['branchId', 'customerId', 'idempotencyKey', 'lines', 'locationId', 'notes', 'reason', 'saleId']);
    expect(fromSale.lines).toEqual([{ productId: camiseta.id, quantity: 2, unitValueCop: 9_000 }]);
    const manual = createSalesReturnRequestOf(requestDraftFor(returnContentOf({ ...place, lines }), null, keys()));
    expect('saleId' in manual).toBe(false);
    expect({ reason: manual.reason, notes: manual.notes }).toEqual({ reason: 'changed_mind', notes: '' });
  });

  it('keeps the request id, reason and notes for the same return and starts afresh for any other', () => {
    const newKey = keys();
    const content = returnContentOf({ ...place, saleId: 'sale-1', lines });
    const first = { ...requestDraftFor(content, null, newKey), reason: 'defective' as const, notes: 'Costura abierta' };
    expect(requestDraftFor(returnContentOf({ ...place, saleId: 'sale-1', lines: [...lines] }), first, newKey)).toBe(first);
    const changes = [
      { ...place, saleId: 'sale-1', lines: [{ ...lines[0]!, quantity: 1 }] },
      { ...place, saleId: 'sale-1', lines: [{ ...lines[0]!, unitValueCop: 8_000 }] },
      { ...place, locationId: 'bodega-norte', saleId: 'sale-1', lines },
      { ...place, customerId: 'customer-final', saleId: 'sale-1', lines },
      { ...place, branchId: 'branch-norte', saleId: 'sale-1', lines },
      { ...place, lines },
    ];
    for (const change of changes) {
      const draft = requestDraftFor(returnContentOf(change), first, newKey);
      expect({ sameKey: draft.idempotencyKey === first.idempotencyKey, reason: draft.reason, notes: draft.notes }).toEqual({ sameKey: false, reason: 'changed_mind', notes: '' });
    }
  });
});
