import { randomUUID } from 'node:crypto';
import { isDirection } from '../../shared/access.mjs';
import { applyAdvance, requireAdvance } from '../../hosted/advances/advances.mjs';
import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { countSaleInOpenShift } from '../cash/cashShifts.mjs';
import { markOrderInvoiced, orderToInvoice } from '../delivery/deliveries.mjs';
import { notesPaying, useCreditNotes } from './creditNotes.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { isFinalConsumer, paymentRoles } from '../../shared/paymentRoles.mjs';
import { creditReceivable, hasOverdueCredit, pendingCreditCount } from '../portfolio/receivables.mjs';
import { allocateSale } from './saleTotals.mjs';
import { checkedSaleRequest } from './saleRequest.mjs';
import { changeStock, fromThousandths, lineValueCop, toThousandths } from '../../shared/stockQuantities.mjs';

// Sales: the request is checked, priced and tested against stock, credit,
// credit notes and advances before anything changes, then applied whole.

function requireStock(request) {
  const wanted = new Map();
  for (const line of request.lines) wanted.set(line.product, (wanted.get(line.product) ?? 0) + line.thousandths);
  for (const [product, thousandths] of wanted) {
    if (thousandths > toThousandths(product.locationStock?.[request.location.id])) {
      throw new HttpError(409, `No hay existencias suficientes de ${product.name} en ${request.location.name}.`);
    }
  }
  return wanted;
}

// The payments as recorded: the split ones, or one payment of the total.
function paymentsOf(request, totalCop, roles, mismatch) {
  const payments = request.payments ?? [{ method: request.paymentMethod, amountCop: totalCop, destination: '', reference: '' }];
  if (request.payments && payments.reduce((sum, payment) => sum + payment.amountCop, 0) !== totalCop) {
    throw new HttpError(400, mismatch);
  }
  return payments.map((payment) => ({ ...payment, isCredit: payment.method.id === roles.creditId }));
}

export const partOf = (payments, methodId) => payments.filter((payment) => payment.method.id === methodId).reduce((sum, payment) => sum + payment.amountCop, 0);

export function requireCredit(tenant, request, settings, now) {
  if (!settings?.enabled) throw new HttpError(400, 'El crédito propio no está activo en este negocio.');
  if (isFinalConsumer(request.customer)) throw new HttpError(400, 'El crédito propio necesita un cliente identificado.');
  if (settings.blockOverdueSales && hasOverdueCredit(tenant, request.customer.id, now)) throw new HttpError(409, 'El cliente tiene facturas vencidas.');
  const pending = pendingCreditCount(tenant, request.customer.id);
  if (settings.limitActiveCreditSales && pending >= settings.maxActiveCreditSales) {
    throw new HttpError(409, `El cliente ya tiene ${pending} facturas a crédito pendientes.`);
  }
}

// The request checked and priced, with its payments; nothing is tested against the tenant's state yet.
// mismatch: the refusal when the split payments do not add up to the total.
export function pricedSale(tenant, body, mismatch = 'Los pagos combinados deben sumar el total de la venta.') {
  const request = checkedSaleRequest(tenant, body);
  const settings = tenant.commercial.creditSettings;
  const roles = paymentRoles(tenant.commercial.paymentMethods, settings);
  const priced = allocateSale(
    request.lines.map((line) => ({ ...line, taxRate: line.product.taxRate ?? 0 })),
    request.documentType,
    request.invoiceDiscountPercent,
  );
  const payments = paymentsOf(request, priced.totals.totalCop, roles, mismatch);
  return { request, settings, roles, priced, payments, creditCop: partOf(payments, roles.creditId), cashCop: partOf(payments, roles.cashId) };
}

// Everything a sale needs, checked; throws before any change.
function plannedSale(tenant, body, now) {
  const plan = pricedSale(tenant, body);
  const { request, settings, roles, payments, creditCop } = plan;
  const cashMode = !request.payments && request.paymentMethod.id === roles.cashId;
  if (cashMode && !(request.receivedCop >= plan.priced.totals.totalCop)) throw new HttpError(400, 'El efectivo recibido no alcanza para el total de la venta.');
  const stock = requireStock(request);
  if (creditCop > 0) requireCredit(tenant, request, settings, now);
  const notes = notesPaying(tenant, request.customer.id, payments.filter((payment) => payment.method.id === roles.creditNoteId));
  const advanceCop = partOf(payments, roles.advanceId);
  if (advanceCop > 0) {
    requireAdvance(tenant, { documentType: request.documentType, customer: request.customer, finalConsumer: isFinalConsumer(request.customer), amountCop: advanceCop });
  }
  return { ...plan, stock, notes, advanceCop };
}

// The billing profile's prefix of a document type.
export function documentPrefix(tenant, documentType) {
  const profile = tenant.commercial.billingProfile ?? {};
  return documentType === 'electronic' ? profile.electronicPrefix || 'FE' : profile.remittancePrefix || 'REM';
}

export function nextNumber(tenant, documentType) {
  const consecutive = (tenant.saleNumbers.get(documentType) ?? 0) + 1;
  tenant.saleNumbers.set(documentType, consecutive);
  return `${documentPrefix(tenant, documentType)}-${consecutive}`;
}

function saleLines(plan) {
  return plan.request.lines.map((line, index) => {
    const amounts = plan.priced.lines[index];
    const unitCostCop = line.product.costPriceCop ?? 0;
    return {
      lineNumber: index + 1,
      productId: line.product.id,
      productName: line.product.name,
      productReference: line.product.reference ?? '',
      barcode: line.product.barcode ?? '',
      taxRate: amounts.taxRate,
      quantity: line.quantity,
      unitPriceCop: line.unitPriceCop,
      discountPercent: line.discountPercent,
      lineDiscountCop: amounts.lineDiscountCop,
      invoiceDiscountCop: amounts.invoiceDiscountCop,
      lineTaxCop: amounts.taxCop,
      lineTotalCop: amounts.totalCop,
      unitCostCop,
      lineCostCop: lineValueCop(line.thousandths, unitCostCop),
    };
  });
}

export function saleRecord(tenant, plan, user, now, number) {
  const { request, priced } = plan;
  const lines = saleLines(plan);
  const costCop = lines.reduce((sum, line) => sum + line.lineCostCop, 0);
  return {
    id: randomUUID(),
    tenantId: tenant.id,
    number,
    documentType: request.documentType,
    status: 'completed',
    soldAt: now.toISOString(),
    customerId: request.customer.id,
    customerName: request.customer.name,
    customerDocumentNumber: request.customer.documentNumber ?? '',
    branchId: request.branch.id,
    branchName: request.branch.name,
    locationId: request.location.id,
    locationName: request.location.name,
    sellerId: request.seller.id,
    sellerName: request.seller.name,
    priceListId: request.priceList.id,
    priceListName: request.priceList.name,
    paymentMethodId: request.paymentMethod.id,
    paymentMethodName: request.payments ? 'Pago combinado' : request.paymentMethod.name,
    createdByUserId: user.id,
    createdByName: user.displayName ?? '',
    payments: plan.payments.map(({ method, amountCop, destination, reference, isCredit }) => ({
      paymentMethodId: method.id,
      paymentMethodName: method.name,
      amountCop,
      destination,
      reference,
      isCredit,
    })),
    creditPrincipalCop: plan.creditCop,
    ...(request.notes ? { notes: request.notes } : {}),
    lines,
    invoiceDiscountPercent: request.invoiceDiscountPercent,
    totalQuantity: fromThousandths(request.lines.reduce((sum, line) => sum + line.thousandths, 0)),
    ...priced.totals,
    costCop,
    profitCop: priced.totals.subtotalCop - costCop,
    // What returns took back from it, one entry per product and return.
    returnedLines: [],
    // Held for the test controls; never part of an answer.
    requestId: request.requestId,
  };
}

export function addToCustomer(tenant, sale, plan) {
  const customer = plan.request.customer;
  customer.purchaseCount = (customer.purchaseCount ?? 0) + 1;
  customer.totalPurchasesCop = (customer.totalPurchasesCop ?? 0) + sale.totalCop;
  customer.lastPurchaseAt = sale.soldAt;
  if (plan.creditCop > 0) {
    customer.outstandingBalanceCop = (customer.outstandingBalanceCop ?? 0) + plan.creditCop;
    tenant.portfolio.receivables.push(creditReceivable(sale, customer, plan.settings, new Date(sale.soldAt)));
  }
}

// A sale as one user reads it: cost figures only for those who may see costs.
// Every view is written out as JSON at once, so it shares the stored sale's
// parts and copies only the lines it changes: a report lists tens of thousands.
// One copy of the sale each, its request id left undefined, which JSON leaves out.
export function saleView(tenant, sale, user) {
  const costsVisible = isDirection(user, tenant.id);
  if (costsVisible) return { ...sale, requestId: undefined, costsVisible };
  const lines = sale.lines.map((line) => Object.assign({ ...line }, { unitCostCop: 0, lineCostCop: 0 }));
  return { ...sale, requestId: undefined, lines, costCop: 0, profitCop: 0, costsVisible };
}

export function createSale(tenant, body, user) {
  const now = new Date();
  // An order is invoiced once: a second sale for it, whatever its request id, is refused.
  const order = body.orderId === undefined ? null : orderToInvoice(tenant, body.orderId);
  const plan = plannedSale(tenant, body, now);
  for (const [product, thousandths] of plan.stock) changeStock(product, plan.request.location.id, -thousandths);
  const sale = saleRecord(tenant, plan, user, now, nextNumber(tenant, plan.request.documentType));
  useCreditNotes(plan.notes, sale.id);
  if (plan.advanceCop > 0) {
    const method = tenant.commercial.paymentMethods.find((entry) => entry.id === plan.roles.advanceId);
    applyAdvance(tenant, { customerId: sale.customerId, amountCop: plan.advanceCop, saleId: sale.id, paymentMethodName: method.name, now });
  }
  addToCustomer(tenant, sale, plan);
  countSaleInOpenShift(tenant, sale, plan);
  if (order) {
    sale.orderId = order.id;
    markOrderInvoiced(order, sale);
  }
  tenant.sales.push(sale);
  return { sale: saleView(tenant, sale, user) };
}

// The assistant's sales report asks for up to 5000 of a period at once.
const maxListed = 5000;

export function listSales(tenant, user, searchParams) {
  const number = (searchParams.get('number') ?? '').trim().toUpperCase();
  const from = searchParams.get('from') ?? '';
  const to = searchParams.get('to') ?? '';
  const limit = Math.min(Math.max(Number.parseInt(searchParams.get('limit') ?? '100', 10) || 100, 1), maxListed);
  const sales = heldSales(tenant)
    .filter((sale) => !number || sale.number.toUpperCase() === number)
    .filter((sale) => {
      const day = bogotaDate(new Date(sale.soldAt));
      return (!from || day >= from) && (!to || day <= to);
    })
    // Newest first; sales of the same instant newest recorded first.
    .toReversed()
    .sort((a, b) => b.soldAt.localeCompare(a.soldAt))
    .slice(0, limit);
  return { sales: sales.map((sale) => saleView(tenant, sale, user)) };
}

// The generated history, the fixture's earlier sales and its orders' sales, and those recorded since.
const saleLists = (tenant) => [tenant.salesHistory.sales, tenant.earlierSales, tenant.orderSales, tenant.sales];

export const heldSales = (tenant) => saleLists(tenant).flat();

export function findSale(tenant, id) {
  for (const list of saleLists(tenant)) {
    const sale = list.find((entry) => entry.id === id);
    if (sale) return sale;
  }
  return undefined;
}

export function readSale(tenant, user, id) {
  const sale = findSale(tenant, id);
  if (!sale) throw new HttpError(404, 'Venta no encontrada.');
  return { sale: saleView(tenant, sale, user) };
}
