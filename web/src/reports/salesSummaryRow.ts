import type { WorkbookCell } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import { isCancelledSale, type ReportSale, type ReportSalesReturn } from './salesRecords';
import { sumOf } from './sumOf';

const noMarginText = 'No aplica';

/** One row of the sales summary: the label's sales (cancelled ones left out) net of its returns. */
export function salesSummaryRow(
  label: string,
  sales: readonly ReportSale[],
  returns: readonly ReportSalesReturn[],
  costsVisible: boolean,
): WorkbookCell[] {
  const counted = sales.filter((sale) => !isCancelledSale(sale));
  const tickets = counted.length;
  const units = sumOf(counted, (sale) => sumOf(sale.lines, 'quantity'));
  const salesVat = sumOf(counted, 'taxCop');
  const beforeReturns = sumOf(counted, 'totalCop');
  const returned = sumOf(returns, 'totalCop');
  const returnedVat = sumOf(returns, 'taxCop');
  const netSales = beforeReturns - returned;
  const cost = sumOf(counted, 'costCop') - sumOf(returns, 'costCop');
  const grossProfit = sumOf(counted, 'profitCop') - (sumOf(returns, 'subtotalCop') - sumOf(returns, 'costCop'));
  const netWithoutVat = netSales - (salesVat - returnedVat);
  const margin = netWithoutVat > 0 ? `${Math.round((grossProfit / netWithoutVat) * 100)}%` : noMarginText;

  return [
    label,
    tickets,
    units,
    sumOf(counted, 'grossTotalCop'),
    sumOf(counted, 'totalDiscountCop'),
    salesVat,
    beforeReturns,
    returned,
    returnedVat,
    netSales,
    ...whenCostsVisible(costsVisible, [cost, grossProfit, margin]),
    tickets > 0 ? Math.round(beforeReturns / tickets) : 0,
  ];
}
