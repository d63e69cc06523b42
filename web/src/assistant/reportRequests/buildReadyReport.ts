// Reads the data of a recognised report and builds its workbook, as the report pages would.
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import { buildInventoryWorkbook, buildMovementsWorkbook, buildPortfolioWorkbook, buildSalesReportWorkbook } from '../../reports';
import type { AssistantReportReads } from './assistantReportReads';
import { buildXlsxDownload } from './buildXlsxDownload';
import { listSalesForReport } from './listSalesForReport';
import type { AssistantReportOrder, AssistantReportRange, GeneratedReport } from './reportRequestRecords';
import { reportSentence, salesLimitNote } from './reportSentences';
import {
  purchasesSheet,
  supplierPayablesSheet,
  supplierPaymentsSheet,
  supplierPerformanceSheet,
  supplierReturnsSheet,
} from './supplierReportSheets';

interface ReportContent {
  sheets: WorkbookSheet[];
  /** Said after the report's sentence, before the blank line. */
  note?: string;
}

type ContentBuilder = (reads: AssistantReportReads, tenantId: string, range: AssistantReportRange) => Promise<ReportContent>;

const contentBuilders: Record<AssistantReportOrder['kind'], ContentBuilder> = {
  async sales(reads, tenantId, range) {
    const { sales, limit } = await listSalesForReport(reads, tenantId, range);
    return {
      sheets: buildSalesReportWorkbook({ ...range, sales }),
      note: sales.length === limit ? salesLimitNote(limit) : undefined,
    };
  },
  async portfolio(reads, tenantId, range) {
    return { sheets: buildPortfolioWorkbook({ ...range, portfolio: await reads.loadPortfolio(tenantId) }) };
  },
  async purchases(reads, tenantId, range) {
    const { purchases } = await reads.listPurchases(tenantId, range);
    return { sheets: [purchasesSheet(purchases, range)] };
  },
  async supplier_payables(reads, tenantId, range) {
    const { payables } = await reads.listSupplierPayables(tenantId);
    return { sheets: [supplierPayablesSheet(payables, range)] };
  },
  async supplier_payments(reads, tenantId, range) {
    const { payments } = await reads.listSupplierPayments(tenantId, range);
    return { sheets: [supplierPaymentsSheet(payments, range)] };
  },
  async supplier_returns(reads, tenantId, range) {
    return { sheets: [supplierReturnsSheet(await reads.listSupplierReturns(tenantId), range)] };
  },
  async supplier_performance(reads, tenantId, range) {
    return { sheets: [supplierPerformanceSheet(await reads.getSupplierPerformance(tenantId), range)] };
  },
  async inventory_entries(reads, tenantId, range) {
    const { movements } = await reads.listInventoryMovementsInRange('entry', tenantId, range);
    return { sheets: buildMovementsWorkbook({ ...range, kind: 'entry', movements }) };
  },
  async inventory_exits(reads, tenantId, range) {
    const { movements } = await reads.listInventoryMovementsInRange('exit', tenantId, range);
    return { sheets: buildMovementsWorkbook({ ...range, kind: 'exit', movements }) };
  },
  async inventory(reads, tenantId, range) {
    const [bootstrap, { movements }] = await Promise.all([
      reads.loadInventoryBootstrap(tenantId, { force: true }),
      reads.listInventoryMovementsInRange(undefined, tenantId, range),
    ]);
    return {
      sheets: buildInventoryWorkbook({
        ...range,
        costsVisible: bootstrap.costsVisible === true,
        groups: bootstrap.groups,
        movements,
        priceLists: bootstrap.priceLists,
        products: bootstrap.products,
      }),
    };
  },
};

const fileBaseNames: Record<AssistantReportOrder['kind'], string> = {
  sales: 'reporte-ventas',
  portfolio: 'reporte-cartera',
  purchases: 'reporte-compras',
  supplier_payables: 'reporte-cuentas-por-pagar',
  supplier_payments: 'reporte-pagos-proveedores',
  supplier_returns: 'reporte-devoluciones-proveedor',
  supplier_performance: 'reporte-desempeno-proveedores',
  inventory_entries: 'reporte-entradas',
  inventory_exits: 'reporte-salidas',
  inventory: 'reporte-inventario',
};

function reportFileBaseName({ kind, from, to }: AssistantReportOrder): string {
  return `${fileBaseNames[kind]}-${from}-${to}`;
}

export async function buildReadyReport(order: AssistantReportOrder, tenantId: string, reads: AssistantReportReads): Promise<GeneratedReport> {
  const { kind, from, to } = order;
  const { sheets, note = '' } = await contentBuilders[kind](reads, tenantId, { from, to });
  return buildXlsxDownload(reportFileBaseName(order), reportSentence(kind, { from, to }) + note, sheets);
}
