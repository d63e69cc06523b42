// The sales of a period for the assistant's workbook: a large read, and a smaller one if that fails.
import type { ReportSale } from '../../reports';
import type { AssistantReportReads } from './assistantReportReads';
import type { AssistantReportRange } from './reportRequestRecords';

const salesReportLimit = 5000;
const salesReportRetryLimit = 500;

export interface SalesForReport {
  sales: readonly ReportSale[];
  /** How many sales were asked for: as many came back means older ones of the period were left out. */
  limit: number;
}

export async function listSalesForReport(
  reads: Pick<AssistantReportReads, 'listSales'>,
  tenantId: string,
  range: AssistantReportRange,
): Promise<SalesForReport> {
  try {
    const { sales } = await reads.listSales(tenantId, { ...range, limit: salesReportLimit });
    return { sales, limit: salesReportLimit };
  } catch {
    const { sales } = await reads.listSales(tenantId, { ...range, limit: salesReportRetryLimit });
    return { sales, limit: salesReportRetryLimit };
  }
}
