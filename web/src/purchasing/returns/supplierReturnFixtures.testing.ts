// A recorded return of one and a half bags of coffee, as the voucher and view tests start from.
import type { SupplierReturn } from './supplierReturnRecords';

export const recordedReturn: SupplierReturn = {
  id: '3f1c9a2e-7b4d-4e8f-9a1b-2c3d4e5f6a7b',
  number: 'DEV-0002',
  returnedAt: '2025-03-10',
  supplierName: 'Tostadores del Valle S.A.S.',
  purchaseNumber: 'COMP-0004',
  reason: 'expired',
  supplierCreditNoteReference: null,
  notes: null,
  totalQuantity: 1.5,
  totalCop: 17_850,
  accountPayableAdjustmentCop: 17_850,
  withholdingReversedCop: 375,
  reconciliationPendingCop: 0,
  settlementCop: 17_475,
  supplierCreditCop: 0,
  lines: [
    { id: 'line-1', productId: 'p-cafe', productName: 'Café molido 500 g', productReference: 'CAF-500', purchaseLineId: 'line-1', quantity: 1.5, taxRate: 19, unitCostBeforeTaxCop: 10_000, totalCop: 17_850 },
  ],
};
