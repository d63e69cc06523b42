// What each view of the page reads first, sent together with the page's reference data.
import { todayInBogota } from '../logic/purchaseText';
import type { SupplierPayablesAnswer, SupplierPaymentsAnswer } from '../payables/payableRecords';
import { listSupplierPayables, listSupplierPayments, supplierPayablesPath, supplierPaymentsPath } from '../payables/payablesApi';
import { startingPaymentFilters } from '../paymentsReport/startingPaymentFilters';
import { getSupplierPerformance, supplierPerformancePath } from '../performance/supplierPerformanceApi';
import type { SupplierPerformance } from '../performance/supplierPerformanceRecords';
import type { SupplierReturn } from '../returns/supplierReturnRecords';
import { listSupplierReturns, supplierReturnsPath } from '../returns/supplierReturnsApi';
import { listPurchases, purchaseListPath, type PurchaseList } from '../summary/purchasesApi';
import { currentMonthPeriod } from '../summary/purchasesInPeriod';
import { sendFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import type { PurchasingInputs } from './purchasingInputs';

export interface FirstViewReads {
  summary?: FirstViewRead<PurchaseList>;
  payables?: FirstViewRead<SupplierPayablesAnswer>;
  payments?: FirstViewRead<SupplierPaymentsAnswer>;
  returns?: FirstViewRead<SupplierReturn[]>;
  performance?: FirstViewRead<SupplierPerformance[]>;
}

export function sendFirstViewReads(view: PurchasingInputs['view'], tenantId: string): FirstViewReads {
  switch (view) {
    case 'summary': {
      const filters = currentMonthPeriod(todayInBogota());
      return { summary: sendFirstViewRead(purchaseListPath(filters), listPurchases(tenantId, filters)) };
    }
    case 'payables':
      return { payables: sendFirstViewRead(supplierPayablesPath, listSupplierPayables(tenantId)) };
    case 'payments': {
      const filters = startingPaymentFilters();
      return { payments: sendFirstViewRead(supplierPaymentsPath(filters), listSupplierPayments(tenantId, filters)) };
    }
    case 'returns':
      return { returns: sendFirstViewRead(supplierReturnsPath, listSupplierReturns(tenantId)) };
    case 'performance':
      return { performance: sendFirstViewRead(supplierPerformancePath, getSupplierPerformance(tenantId)) };
    case 'purchase':
      return {};
  }
}
