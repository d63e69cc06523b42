import { randomUUID } from 'node:crypto';
import { bogotaDate, bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { derivedUuid } from '../../shared/derivedIds.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { cashShiftFor, recordCashExpense } from './purchaseCash.mjs';
import { checkedPurchaseRequest } from './purchaseRequest.mjs';
import { lineAmounts, withholdingValueCop } from './purchaseTotals.mjs';
import { changeStock, fromThousandths } from '../../shared/stockQuantities.mjs';

// Purchases from suppliers: checked whole, then the stock enters the
// location, each product takes the new cost and supplier, and a credit part
// becomes a payable due on the invoice date plus its days; the cash part is an
// expense of the open shift.

const clone = (value) => structuredClone(value);

// The tenant's own payment methods that a purchase may be paid with, in the fixture's order.
export function purchasePaymentMethods(tenant) {
  const ids = tenant.purchasing.paymentMethodIds;
  return tenant.commercial.paymentMethods.filter((method) => ids.includes(method.id));
}

const sameInvoice = (purchase, supplierId, invoiceNumber) =>
  purchase.supplierId === supplierId && purchase.supplierInvoiceNumber.toLowerCase() === invoiceNumber.toLowerCase();

function daysAfter(date, days) {
  const day = new Date(`${date}T12:00:00Z`);
  day.setUTCDate(day.getUTCDate() + days);
  return day.toISOString().slice(0, 10);
}

function purchaseLine({ product, thousandths, unitCostBeforeTaxCop, taxApplies, taxRateThousandths }) {
  const { subtotalCop, taxCop, totalCop } = lineAmounts({ thousandths, unitCostBeforeTaxCop, taxRateThousandths });
  return {
    id: randomUUID(),
    productId: product.id,
    productName: product.name,
    productReference: product.reference ?? '',
    barcode: product.barcode ?? '',
    quantity: fromThousandths(thousandths),
    returnedQuantity: 0,
    unitCostBeforeTaxCop,
    taxApplies,
    taxRate: taxRateThousandths / 1000,
    subtotalCop,
    taxCop,
    totalCop,
  };
}

function purchaseRecord(tenant, request, { id, createdAt }) {
  const { supplier, location, lines, withholdings, totals, payments } = request;
  const credit = payments.find((part) => part.paymentType === 'credit');
  return {
    id,
    number: `COMP-${String(tenant.purchasing.purchases.length + 1).padStart(4, '0')}`,
    createdAt,
    status: 'validated',
    supplierId: supplier.id,
    supplierName: supplier.name,
    supplierInvoiceNumber: request.supplierInvoiceNumber,
    locationId: location.id,
    locationName: location.name,
    invoiceDate: request.invoiceDate,
    deliveredAt: request.deliveredAt,
    paymentDate: request.paymentDate,
    dueAt: credit ? daysAfter(request.invoiceDate, credit.creditDays) : null,
    paymentType: payments[0].paymentType,
    paymentMethodName: payments.find((part) => part.paymentType !== 'credit')?.paymentMethodName ?? null,
    creditDays: credit?.creditDays ?? 0,
    payments,
    ...totals,
    notes: request.notes,
    lineCount: lines.length,
    lines: lines.map(purchaseLine),
    withholdings: withholdings.map(({ concept, customName, percentage, baseCop, percentageThousandths }) => ({
      id: randomUUID(),
      concept,
      customName,
      percentage,
      baseCop,
      valueCop: withholdingValueCop(baseCop, percentageThousandths),
      remittanceStatus: 'unknown',
    })),
  };
}

function payableOf(purchase) {
  const credit = purchase.payments.find((part) => part.paymentType === 'credit');
  if (!credit) return null;
  return {
    // One payable per purchase: its id follows from the purchase's, so the fixture's stay the same.
    id: derivedUuid(`payable:${purchase.id}`),
    purchaseId: purchase.id,
    supplierId: purchase.supplierId,
    supplierName: purchase.supplierName,
    supplierInvoiceNumber: purchase.supplierInvoiceNumber,
    purchaseNumber: purchase.number,
    dueAt: purchase.dueAt,
    originalCop: credit.amountCop,
    paidCop: 0,
    // What supplier returns took off the balance.
    returnedCop: 0,
    balanceCop: credit.amountCop,
  };
}

// Records a checked purchase; `moveStock` is false for the fixture's history,
// whose stock, costs and closed shifts the fixture already holds.
function record(tenant, body, { id = randomUUID(), createdAt, today, moveStock }) {
  const request = checkedPurchaseRequest(tenant, body, purchasePaymentMethods(tenant), today);
  const { supplier, supplierInvoiceNumber, location, lines } = request;
  if (tenant.purchasing.purchases.some((purchase) => sameInvoice(purchase, supplier.id, supplierInvoiceNumber))) {
    throw new HttpError(409, `PURCHASE_ALREADY_EXISTS: la factura ${supplierInvoiceNumber} ya está registrada para este proveedor.`);
  }
  const cashCop = request.payments.filter((part) => part.paymentType === 'cash').reduce((sum, part) => sum + part.amountCop, 0);
  const shift = moveStock ? cashShiftFor(tenant, cashCop, 'pagar la compra en efectivo') : undefined;
  const purchase = purchaseRecord(tenant, request, { id, createdAt });
  recordCashExpense(tenant, shift, `Compra ${purchase.number} · ${supplier.name}`, cashCop);
  if (moveStock) {
    for (const { product, thousandths, unitCostBeforeTaxCop } of lines) {
      changeStock(product, location.id, thousandths);
      product.costPriceCop = unitCostBeforeTaxCop;
      product.lastSupplierName = supplier.name;
    }
  }
  tenant.purchasing.purchases.push(purchase);
  const payable = payableOf(purchase);
  if (payable) tenant.purchasing.payables.push(payable);
  return purchase;
}

export function createPurchase(tenant, body) {
  const now = new Date();
  const purchase = record(tenant, body, { createdAt: now.toISOString(), today: bogotaDate(now), moveStock: true });
  return { purchase: clone(purchase) };
}

// The latest purchases first, as the purchasing bootstrap carries them.
export function recentPurchases(tenant, limit = 50) {
  return clone(tenant.purchasing.purchases.slice(-limit).reverse());
}

const maxListedPurchases = 5000;

function purchaseSearch(url) {
  const limitText = url.searchParams.get('limit');
  const limit = limitText === null ? 50 : Number(limitText);
  if (!Number.isInteger(limit) || limit < 1 || limit > maxListedPurchases) throw new HttpError(400, `El límite debe ser un número entero de 1 a ${maxListedPurchases}.`);
  const date = (name) => {
    const value = url.searchParams.get(name) ?? '';
    if (value && !isCalendarDate(value)) throw new HttpError(400, `El filtro ${name} debe ser una fecha AAAA-MM-DD.`);
    return value;
  };
  return { limit, from: date('from'), to: date('to'), supplierId: url.searchParams.get('supplierId') ?? '' };
}

// GET /v1/purchases: by invoice date, newest first (the later recorded first on one day).
export function listPurchases(tenant, url) {
  const { limit, from, to, supplierId } = purchaseSearch(url);
  const purchases = tenant.purchasing.purchases
    .filter((purchase) => (!from || purchase.invoiceDate >= from) && (!to || purchase.invoiceDate <= to) && (!supplierId || purchase.supplierId === supplierId))
    .reverse()
    .sort((a, b) => b.invoiceDate.localeCompare(a.invoiceDate))
    .slice(0, limit);
  return { purchases: clone(purchases) };
}

// A payable's status read on a Bogota date: paid, overdue or open.
export function payableStatus(payable, today) {
  if (payable.balanceCop <= 0) return 'paid';
  return payable.dueAt < today ? 'overdue' : 'open';
}

// fixture purchase: { id, createdDaysAgo, invoiceDaysAgo, deliveredDaysAgo, paymentDaysAgo, ...the rest of
// the body of POST /v1/purchases }, oldest first: they take the numbers COMP-0001 onwards.
export function seedPurchases(tenant, fixturePurchases, now) {
  const dayOf = (daysAgo) => bogotaDateDaysBefore(now, daysAgo ?? 0);
  for (const { id, createdDaysAgo, invoiceDaysAgo, deliveredDaysAgo, paymentDaysAgo, ...body } of fixturePurchases ?? []) {
    const dates = { invoiceDate: dayOf(invoiceDaysAgo), deliveredAt: dayOf(deliveredDaysAgo), paymentDate: dayOf(paymentDaysAgo) };
    record(tenant, { idempotencyKey: id, ...body, ...dates }, { id, createdAt: `${dayOf(createdDaysAgo)}T16:00:00.000Z`, today: bogotaDate(now), moveStock: false });
  }
}
