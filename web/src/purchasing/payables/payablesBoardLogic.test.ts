// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { SupplierPayable } from './payableRecords';
import { dueThisWeekCop, filterCounts, paidPercent, payablesGroups, workingPayables } from './payablesBoardLogic';

const today = '2025-03-10';

function payable(id: string, dueAt: string, balanceCop: number, extra: Partial<SupplierPayable> = {}): SupplierPayable {
  return {
    id,
    supplierId: 'supplier-1',
    supplierName: 'Eléctricos Andes',
    supplierInvoiceNumber: `FV-${id}`,
    purchaseNumber: `COMP-${id}`,
    dueAt,
    originalCop: balanceCop,
    paidCop: 0,
    balanceCop,
    status: 'open',
    ...extra,
  };
}

// Shuffled on purpose: later, paid, soon, overdue by status, overdue by date, soon on the same day.
const payables = [
  payable('0007', '2025-04-30', 90_000),
  payable('0006', '2025-03-01', 0, { status: 'paid', paidCop: 50_000, originalCop: 50_000 }),
  payable('0005', '2025-03-12', 20_000),
  payable('0004', '2025-03-20', 30_000, { status: 'overdue' }),
  payable('0003', '2025-03-02', 40_000),
  payable('0002', '2025-03-12', 10_000),
];

describe('the working list', () => {
  it('leaves out settled invoices and orders by urgency, due date, then purchase number', () => {
    const items = workingPayables(payables, today);
    expect(items.map((item) => [item.payable.id, item.urgency])).toEqual([
      ['0003', 'overdue'],
      ['0004', 'overdue'],
      ['0002', 'soon'],
      ['0005', 'soon'],
      ['0007', 'later'],
    ]);
  });

  it('counts and groups by filter, each group with its balance, empty groups left out', () => {
    const items = workingPayables(payables, today);
    expect(filterCounts(items)).toEqual({ all: 5, overdue: 2, soon: 2 });
    expect(dueThisWeekCop(items)).toBe(30_000);
    expect(payablesGroups(items, 'all').map((group) => [group.urgency, group.items.length, group.balanceCop])).toEqual([
      ['overdue', 2, 70_000],
      ['soon', 2, 30_000],
      ['later', 1, 90_000],
    ]);
    expect(payablesGroups(items, 'soon').map((group) => group.urgency)).toEqual(['soon']);
    const laterOnly = workingPayables([payable('0009', '2025-05-01', 5_000)], today);
    expect(payablesGroups(laterOnly, 'overdue')).toEqual([]);
  });
});

describe('paid part of an invoice', () => {
  it.each([
    [25_000, 100_000, 25],
    [120_000, 100_000, 100],
    [5_000, 0, 0],
  ])('%i paid of %i fills %i %%', (paidCop, originalCop, percent) => {
    expect(paidPercent({ paidCop, originalCop })).toBe(percent);
  });
});
