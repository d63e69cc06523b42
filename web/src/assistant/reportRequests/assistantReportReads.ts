// The reads the assistant builds its workbooks from: the same ones the report pages use. They are
// handed in by the composition root, so the assistant depends on none of the subsystems that own them.
import type {
  ReportMovement,
  ReportPortfolio,
  ReportPriceList,
  ReportProduct,
  ReportProductGroup,
  ReportSale,
} from '../../reports';
import type { AssistantReportRange } from './reportRequestRecords';
import type {
  ReportPurchase,
  ReportSupplierPayable,
  ReportSupplierPayment,
  ReportSupplierPerformance,
  ReportSupplierReturn,
} from './supplierReportRecords';

interface ReportInventoryBootstrap {
  products: readonly ReportProduct[];
  groups: readonly ReportProductGroup[];
  priceLists: readonly ReportPriceList[];
  costsVisible?: boolean | null;
}

export interface AssistantReportReads {
  listSales(tenantId: string, filters: AssistantReportRange & { limit: number }): Promise<{ sales: readonly ReportSale[] }>;
  listInventoryMovementsInRange(
    kind: 'entry' | 'exit' | undefined,
    tenantId: string,
    range: AssistantReportRange,
  ): Promise<{ movements: readonly ReportMovement[] }>;
  listPurchases(tenantId: string, filters: AssistantReportRange): Promise<{ purchases: readonly ReportPurchase[] }>;
  listSupplierPayables(tenantId: string): Promise<{ payables: readonly ReportSupplierPayable[] }>;
  listSupplierPayments(tenantId: string, filters: AssistantReportRange): Promise<{ payments: readonly ReportSupplierPayment[] }>;
  listSupplierReturns(tenantId: string): Promise<readonly ReportSupplierReturn[]>;
  getSupplierPerformance(tenantId: string): Promise<readonly ReportSupplierPerformance[]>;
  loadInventoryBootstrap(tenantId: string, options: { force: boolean }): Promise<ReportInventoryBootstrap>;
  loadPortfolio(tenantId: string): Promise<ReportPortfolio>;
}
