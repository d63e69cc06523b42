import { bogotaDate, bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { derivedDraws, derivedUuid } from '../../shared/derivedIds.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { paymentRoles } from '../../shared/paymentRoles.mjs';
import { documentPrefix, pricedSale, saleRecord } from '../sales/sales.mjs';
import { returnReasons, soldOn } from '../sales/salesReturnRequest.mjs';
import { recordReturnAgainstSale } from '../sales/salesReturns.mjs';
import { fromThousandths } from '../../shared/stockQuantities.mjs';

// A made-up history of sales and returns for the sales report: the same seed,
// counts and last day give the same records on every run. Every sale is priced
// by the arithmetic of a new sale and every return checked and valued as a new
// one, but, like the fixture's earlier sales, they move no stock, register,
// credit note or customer figure: those are already what the fixture says.

const hourMs = 60 * 60 * 1000;
const padded = (number) => String(number).padStart(6, '0');

// The instants of n records of a Bogota day (UTC−5 all year), spread over the
// opening hours 08:00 to 20:00 and never after now.
function instantsOf(day, n, now) {
  const midnight = Date.parse(`${day}T05:00:00.000Z`);
  let start = midnight + 8 * hourMs;
  let end = Math.min(midnight + 20 * hourMs, now.getTime());
  if (start >= end) start = midnight;
  return Array.from({ length: n }, (_, k) => new Date(Math.round(start + ((k + 0.5) / n) * (end - start))));
}

// How many of `total` fall on each of `parts` in turn, as evenly as whole numbers allow.
const evenShare = (total, parts, index) => Math.floor(((index + 1) * total) / parts) - Math.floor((index * total) / parts);

function pickerOf(draw) {
  return (list) => list[Math.floor(draw() * list.length)];
}

// Products counted with decimals (kilos, metres) sell in fractions.
function quantityOf(product, draw) {
  if (!Number.isInteger(product.stock)) return [0.5, 1.25, 2][Math.floor(draw() * 3)];
  return 1 + Math.floor(draw() * 3);
}

const priceIn = (product, priceList) => product.priceLists?.find((entry) => entry.priceListId === priceList?.id)?.priceCop ?? product.salePriceCop ?? 0;

function saleBody(tenant, draw, lineCount, methods) {
  const pick = pickerOf(draw);
  const { commercial, inventory } = tenant;
  const priceList = pick(inventory.priceLists);
  const lines = Array.from({ length: lineCount }, () => {
    const product = pick(inventory.products);
    const discountPercent = draw() < 0.15 ? pick([5, 10, 15]) : 0;
    return { productId: product?.id, quantity: product ? quantityOf(product, draw) : 1, unitPriceCop: priceIn(product ?? {}, priceList), discountPercent };
  });
  return {
    branchId: pick(commercial.branches)?.id,
    locationId: pick(inventory.locations)?.id,
    sellerId: pick(commercial.sellers)?.id,
    customerId: pick(commercial.customers)?.id,
    priceListId: priceList?.id,
    paymentMethodId: pick(methods)?.id,
    documentType: draw() < 1 / 3 ? 'electronic' : 'remittance',
    invoiceDiscountPercent: draw() < 0.1 ? 5 : 0,
    lines,
  };
}

// Numbers of a document type that skip those the fixture's sales already hold.
function numbererOf(tenant) {
  const taken = new Set([...tenant.earlierSales, ...tenant.orderSales].map((sale) => sale.number));
  const next = new Map();
  return (documentType) => {
    const prefix = documentPrefix(tenant, documentType);
    let consecutive = next.get(documentType) ?? 1;
    while (taken.has(`${prefix}-${padded(consecutive)}`)) consecutive += 1;
    next.set(documentType, consecutive + 1);
    return `${prefix}-${padded(consecutive)}`;
  };
}

function generatedSales(tenant, options, days, now, draw) {
  const roles = paymentRoles(tenant.commercial.paymentMethods, tenant.commercial.creditSettings);
  // Collected at once: own credit, credit notes and advances would need their own records.
  const methods = tenant.commercial.paymentMethods.filter(
    (method) => method.isActive !== false && ![roles.creditId, roles.creditNoteId, roles.advanceId].includes(method.id),
  );
  const pick = pickerOf(draw);
  const numberOf = numbererOf(tenant);
  const sales = [];
  days.forEach((day, dayIndex) => {
    for (const soldAt of instantsOf(day, evenShare(options.sales, days.length, dayIndex), now)) {
      const index = sales.length;
      const body = saleBody(tenant, draw, evenShare(options.lines, options.sales, index), methods);
      const operator = pick(tenant.members) ?? { id: null, displayName: '' };
      const sale = saleRecord(tenant, pricedSale(tenant, body), operator, soldAt, numberOf(body.documentType));
      sales.push({ ...sale, id: derivedUuid(`${tenant.id}:sale:${options.seed}:${index}`) });
    }
  });
  // The newest sale is always among the cancelled ones, so today's list shows one.
  const step = Math.max(1, Math.floor(sales.length / Math.max(1, options.cancelled)));
  for (let k = 0; k < options.cancelled && k * step < sales.length; k += 1) sales[sales.length - 1 - k * step].status = 'cancelled';
  return sales;
}

// A line of the sale with something left to take back: one unit, or the rest when less.
function returnableLine(sale) {
  for (const line of sale.lines) {
    const { soldThousandths, returnedThousandths } = soldOn(sale, line.productId);
    const left = soldThousandths - returnedThousandths;
    if (left <= 0) continue;
    const quantity = fromThousandths(Math.min(left, 1000));
    return { productId: line.productId, quantity, unitValueCop: Math.max(1, Math.round(line.lineTotalCop / line.quantity)) };
  }
  return null;
}

// The sale a return takes goods back from: kind 0 a sale of the history, kind 1
// one of the fixture's sales older than the history, kind 2 none (a manual return).
function returnedSale(kind, history, earlier, draw) {
  const pick = pickerOf(draw);
  const open = (list) => list.filter((sale) => sale.status !== 'cancelled' && returnableLine(sale));
  if (kind === 2) return null;
  if (kind === 1) {
    const older = pick(open(earlier));
    if (older) return older;
  }
  for (let attempt = 0; attempt < 20; attempt += 1) {
    const sale = pick(history);
    if (sale && sale.status !== 'cancelled' && returnableLine(sale)) return sale;
  }
  return null;
}

function returnBody(tenant, sale, draw, id) {
  const pick = pickerOf(draw);
  const common = { reason: pick(returnReasons), notes: '', idempotencyKey: id };
  if (sale) {
    return { ...common, saleId: sale.id, branchId: sale.branchId, locationId: sale.locationId, customerId: sale.customerId, lines: [returnableLine(sale)] };
  }
  const product = pick(tenant.inventory.products);
  return {
    ...common,
    branchId: pick(tenant.commercial.branches)?.id,
    locationId: pick(tenant.inventory.locations)?.id,
    customerId: pick(tenant.commercial.customers)?.id,
    lines: [{ productId: product?.id, quantity: 1, unitValueCop: Math.max(1, product?.salePriceCop ?? 1) }],
  };
}

function generatedReturns(tenant, options, days, now, draw) {
  const history = tenant.salesHistory.sales;
  const firstDay = days[0];
  const earlier = tenant.earlierSales.filter((sale) => bogotaDate(new Date(sale.soldAt)) < firstDay);
  const latest = Math.min(Date.parse(`${days.at(-1)}T05:00:00.000Z`) + 20 * hourMs, now.getTime());
  const returns = [];
  for (let index = 0; index < options.returns; index += 1) {
    const sale = returnedSale(index % 3, history, earlier, draw);
    const id = derivedUuid(`${tenant.id}:return:${options.seed}:${index}`);
    const body = returnBody(tenant, sale, draw, id);
    // A return of a history sale follows it within a week; the others fall anywhere in the history.
    const ofHistory = sale !== null && history.includes(sale);
    const from = ofHistory ? Date.parse(sale.soldAt) : Date.parse(`${firstDay}T13:00:00.000Z`);
    const to = ofHistory ? Math.min(from + 7 * 24 * hourMs, latest) : latest;
    const createdAt = new Date(Math.round(from + draw() * Math.max(0, to - from))).toISOString();
    const operator = pickerOf(draw)(tenant.members) ?? { id: null, displayName: '' };
    const { salesReturn } = recordReturnAgainstSale(tenant, body, operator, { id, createdAt, number: `DEV-${padded(index + 1)}` });
    // Long since spent: the note was never part of the series new returns continue.
    const creditNote = { number: `NC-${padded(index + 1)}`, balanceCop: 0, documentType: sale?.documentType === 'electronic' ? 'electronic' : 'internal' };
    returns.push({ ...salesReturn, creditNote });
  }
  return returns;
}

function forgetHistoryReturns(tenant) {
  const ids = new Set(tenant.salesHistory.returns.map((entry) => entry.id));
  for (const sale of tenant.earlierSales) sale.returnedLines = sale.returnedLines.filter((line) => !ids.has(line.salesReturnId));
}

const limits = { days: [1, 366], sales: [0, 100_000], lines: [0, 1_000_000], returns: [0, 100_000], cancelled: [0, 100_000] };

// options: { days, sales, lines, returns, cancelled?, seed, to? (YYYY-MM-DD, not after today) }.
export function checkedHistoryOptions(options, now) {
  const checked = { cancelled: 0, ...options };
  for (const [name, [low, high]] of Object.entries(limits)) {
    if (!Number.isInteger(checked[name]) || checked[name] < low || checked[name] > high) throw new HttpError(400, `${name} must be a whole number from ${low} to ${high}`);
  }
  if (checked.sales > 0 && checked.lines < checked.sales) throw new HttpError(400, 'every sale needs a line: lines must be at least sales');
  if (!Number.isInteger(checked.seed)) throw new HttpError(400, 'seed must be a whole number');
  const today = bogotaDate(now);
  const to = checked.to ?? today;
  if (!isCalendarDate(to) || to > today) throw new HttpError(400, 'to must be a date YYYY-MM-DD not after today');
  return { ...checked, to };
}

// Replaces the tenant's generated history by the one of these options.
export function seedSalesHistory(tenant, options, now = new Date()) {
  const checked = checkedHistoryOptions(options, now);
  const last = new Date(`${checked.to}T12:00:00Z`);
  const days = Array.from({ length: checked.days }, (_, index) => bogotaDateDaysBefore(last, checked.days - 1 - index));
  const draw = derivedDraws(`${tenant.id}:${checked.seed}`);
  forgetHistoryReturns(tenant);
  tenant.salesHistory = { sales: generatedSales(tenant, checked, days, now, draw), returns: [] };
  tenant.salesHistory.returns = generatedReturns(tenant, checked, days, now, draw);
  return { from: days[0], to: checked.to, sales: checked.sales, lines: checked.lines, returns: tenant.salesHistory.returns.length };
}
