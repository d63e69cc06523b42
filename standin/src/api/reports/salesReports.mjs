import { activeMembership, isDirection } from '../../shared/access.mjs';
import { bogotaDaysSpan, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { ViewedList } from '../../http/viewedList.mjs';
import { heldSales, saleView } from '../sales/sales.mjs';

// The sales report's reads: the period's sales and returns, as recorded by the
// sale and return writes, and the current stock of every product. Owners and
// platform administrators read them, and operators whose "salesReports" switch
// is on; only the first see costs.

export function requireSalesReportAccess(tenant, user) {
  const operatorAllowed = activeMembership(user, tenant.id)?.role === 'operator' && tenant.operatorModules.salesReports === true;
  if (!isDirection(user, tenant.id) && !operatorAllowed) throw new HttpError(403, 'Tu perfil no tiene permiso para consultar el reporte de ventas.');
}

export const heldReturns = (tenant) => [...tenant.salesHistory.returns, ...tenant.earlierReturns, ...tenant.salesReturns];

function periodOf(searchParams) {
  const from = searchParams.get('from') ?? '';
  const to = searchParams.get('to') ?? '';
  for (const date of [from, to]) {
    if (date && !isCalendarDate(date)) throw new HttpError(400, `La fecha ${date} no es válida; escríbela como AAAA-MM-DD.`);
  }
  if (from && to && from > to) throw new HttpError(400, 'La fecha inicial no puede ser posterior a la final.');
  return { from, to };
}

// Compared as instants: formatting tens of thousands of records as dates took most of the time.
const inSpan = ({ start, end }, instant) => {
  const time = Date.parse(instant);
  return time >= start && time < end;
};

const newestFirst = (list, key) => list.toReversed().sort((a, b) => b[key].localeCompare(a[key]));

// A return as one user reads it: what went back to stock at cost only for those who may see costs.
function returnView(salesReturn, costsVisible) {
  const view = structuredClone(salesReturn);
  if (costsVisible) return view;
  for (const line of view.lines) line.costCop = 0;
  return { ...view, costCop: 0 };
}

// The figures of the sales listed, cancelled ones left out; costs as the user may see them.
// One pass over a year of sales, each figure summed in the list's order.
function summaryOf(sales, costsVisible) {
  let documentCount = 0;
  let costCop = 0;
  let profitCop = 0;
  let taxCop = 0;
  let totalCop = 0;
  let totalQuantity = 0;
  for (const sale of sales) {
    if (sale.status === 'cancelled') continue;
    documentCount += 1;
    costCop += sale.costCop;
    profitCop += sale.profitCop;
    taxCop += sale.taxCop;
    totalCop += sale.totalCop;
    totalQuantity += sale.totalQuantity;
  }
  return {
    costCop: costsVisible ? costCop : 0,
    documentCount,
    profitCop: costsVisible ? profitCop : 0,
    taxCop,
    ticketAverageCop: documentCount ? Math.round(totalCop / documentCount) : 0,
    totalCop,
    totalQuantity: Math.round(totalQuantity * 1000) / 1000,
    costsVisible,
  };
}

export function salesReport(tenant, user, searchParams) {
  requireSalesReportAccess(tenant, user);
  const { from, to } = periodOf(searchParams);
  const span = bogotaDaysSpan(from, to);
  const branchId = searchParams.get('branchId') ?? '';
  const documentType = searchParams.get('documentType') ?? '';
  const priceListId = searchParams.get('priceListId') ?? '';
  const costsVisible = isDirection(user, tenant.id);
  const sales = heldSales(tenant).filter(
    (sale) =>
      inSpan(span, sale.soldAt) &&
      (!branchId || sale.branchId === branchId) &&
      (!documentType || sale.documentType === documentType) &&
      (!priceListId || sale.priceListId === priceListId),
  );
  const returns = heldReturns(tenant).filter((entry) => inSpan(span, entry.createdAt) && (!branchId || entry.branchId === branchId));
  return {
    sales: new ViewedList(newestFirst(sales, 'soldAt'), (sale) => saleView(tenant, sale, user)),
    returns: newestFirst(returns, 'createdAt').map((entry) => returnView(entry, costsVisible)),
    summary: summaryOf(sales, costsVisible),
    returnsAvailable: true,
  };
}

export function salesReportInventory(tenant, user) {
  requireSalesReportAccess(tenant, user);
  return {
    products: tenant.inventory.products.map(({ id, name, reference, stock, lowStockThreshold }) => ({
      id,
      name,
      reference: reference ?? '',
      stock,
      lowStockThreshold: lowStockThreshold ?? 0,
    })),
  };
}
