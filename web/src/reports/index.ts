// Public entry of the report workbooks: the four builders, their input records and the date,
// ageing and label helpers that the report pages share.
export { buildSalesReportWorkbook, type SalesReportInput } from './salesReportWorkbook';
export { buildPortfolioWorkbook, type PortfolioWorkbookInput } from './portfolioWorkbook';
export { buildInventoryWorkbook, type InventoryWorkbookInput } from './inventoryWorkbook';
export { buildMovementsWorkbook, type MovementsWorkbookInput } from './movementsWorkbook';
export type { ReportSale, ReportSaleLine, ReportSalePayment, ReportSalesReturn, ReportSalesReturnLine } from './salesRecords';
export type {
  ReportPaymentAllocation,
  ReportPaymentBehavior,
  ReportPortfolio,
  ReportPortfolioPayment,
  ReportReceivable,
} from './portfolioRecords';
export type {
  ReportMovement,
  ReportMovementLine,
  ReportPriceList,
  ReportProduct,
  ReportProductGroup,
  ReportProductPrice,
} from './inventoryRecords';
export { ageingBucket, daysPastDue, inDateRange, reportDate, reportDateTime, type AgeingBucket } from './reportDates';
export { documentTypeLabels, movementKindLabels, receivableStatusLabel, returnReasonLabel } from './reportLabels';
export { sumOf } from './sumOf';
// What the workspace hands the sales report page (reached through the page table, never from here).
export type {
  SalesReportCompanions,
  SalesReportCustomer,
  SalesReportPriceList,
  SalesReportSaleDetailProps,
} from './salesReport/salesReportCompanions';
export { getSalesReport, getSalesReportInventory } from './salesReport/salesReportApi';
export type {
  SalesReportFilters,
  SalesReportInventory,
  SalesReportResult,
  SalesReportReturn,
  SalesReportSale,
  SalesReportSummary,
} from './salesReport/salesReportRecords';
