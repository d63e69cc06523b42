// Public entry of the report workbooks: the four builders and the records other subsystems hand them.
export { buildSalesReportWorkbook } from './salesReportWorkbook';
export { buildPortfolioWorkbook } from './portfolioWorkbook';
export { buildInventoryWorkbook } from './inventoryWorkbook';
export { buildMovementsWorkbook } from './movementsWorkbook';
export type { ReportSale } from './salesRecords';
export type { ReportPortfolio } from './portfolioRecords';
export type { ReportMovement, ReportPriceList, ReportProduct, ReportProductGroup } from './inventoryRecords';
// What the workspace hands the sales report page (reached through the page table, never from here).
export type { SalesReportCompanions } from './salesReport/salesReportCompanions';
