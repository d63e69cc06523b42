// The reads the assistant builds its report workbooks from, gathered here because only the
// composition root may reach every subsystem.
import type { AssistantReportReads } from '../assistant';
import { loadInventoryBootstrap } from '../core/api/bootstrapCaches';
import { loadPortfolio } from '../core/offline/cachedReads';
import { listInventoryMovementsInRange } from '../inventory';
import { getSupplierPerformance, listPurchases, listSupplierPayables, listSupplierPayments, listSupplierReturns } from '../purchasing';
import type { ReportPortfolio } from '../reports';
import { listSales } from '../selling';

export const assistantReportReads: AssistantReportReads = {
  listSales,
  listInventoryMovementsInRange,
  listPurchases,
  listSupplierPayables,
  listSupplierPayments,
  listSupplierReturns,
  getSupplierPerformance,
  loadInventoryBootstrap,
  loadPortfolio: (tenantId) => loadPortfolio<ReportPortfolio>(tenantId),
};
