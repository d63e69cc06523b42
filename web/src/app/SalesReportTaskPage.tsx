import { listPriceLists } from '../inventory';
import type { SalesReportCompanions } from '../reports';
import type { SalesReportInputs } from '../reports/salesReport/salesReportInputs';
import { SalesReportPage } from '../reports/salesReport/SalesReportPage';
import { SaleDetailDialog, type Sale } from '../selling';

// Selling and inventory themselves read reports, so the report gets the sale detail and the
// price lists from here instead of importing them.
const companions: SalesReportCompanions<Sale> = { SaleDetailDialog, listPriceLists };

/** The sales report with the sale detail and the price lists behind it. */
export function SalesReportTaskPage(inputs: SalesReportInputs) {
  return <SalesReportPage<Sale> {...inputs} companions={companions} />;
}
