import type { CustomersInputs } from '../cash/customers/customersInputs';
import { CustomersPage } from '../cash/customers/CustomersPage';
import type { PortfolioInvoices } from '../cash/customers/portfolioInvoices';
import type { RankingCompanions } from '../cash/customers/ranking/rankingCompanions';
import { AdvanceHistory } from '../cash/advances';
import { getSale, listSales, SaleDetailDialog, type Sale } from '../selling';
import { CustomerDialog } from '../selling/customerDialog/CustomerDialog';

// Selling reads and shows the invoices; it also uses the customer operations of cash, so cash
// gets these from here instead of importing selling back.
const saleInvoices: PortfolioInvoices<Sale> = {
  listRecentSales: (tenantId) => listSales(tenantId, { limit: 500 }).then((answer) => answer.sales),
  getSale: (saleId, tenantId) => getSale(saleId, tenantId).then((answer) => answer.sale),
  InvoiceDialog: SaleDetailDialog,
};

// Creating a customer is selling's dialog; a customer's advances are the advances card.
const rankingCompanions: RankingCompanions = { CustomerDialog, CustomerAdvances: AdvanceHistory };

/** The customer pages with the tenant's invoices behind them. */
export function CustomersTaskPage(inputs: CustomersInputs) {
  return <CustomersPage {...inputs} invoices={saleInvoices} ranking={rankingCompanions} />;
}
