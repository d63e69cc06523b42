// Ledger movements for the advances tests: Lucía's receipts, uses and refunds in one branch.
import type { AdvanceLedgerMovement } from './advanceLedgerRecords';

export function movement(id: string, kind: AdvanceLedgerMovement['kind'], amountCop: number, extra: Partial<AdvanceLedgerMovement> = {}): AdvanceLedgerMovement {
  return {
    id,
    kind,
    amountCop,
    createdAt: '2026-03-05T15:00:00.000Z',
    effectiveOn: '2026-03-05',
    reference: '',
    customerId: 'customer-lucia',
    customerName: 'Lucía Restrepo',
    customerDocument: '43123456',
    branchId: 'branch-centro',
    ...extra,
  };
}

/** Receipts of 50,000 and then 30,000, and a use of 60,000 after both. */
export const twoReceiptsAndAUse: AdvanceLedgerMovement[] = [
  movement('use-1', 'applied', 60_000, { createdAt: '2026-03-07T15:00:00.000Z', effectiveOn: '2026-03-07', saleId: 'sale-1', saleNumber: 'R-000120' }),
  movement('receipt-2', 'received', 30_000, { createdAt: '2026-03-06T15:00:00.000Z', effectiveOn: '2026-03-06', number: 'ANT-000002', paymentMethodName: 'Transferencia' }),
  movement('receipt-1', 'received', 50_000, { number: 'ANT-000001', paymentMethodName: 'Efectivo' }),
];
