import { randomUUID } from 'node:crypto';
import { bogotaDate, bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { halfUp } from './purchaseTotals.mjs';
import { changeStock, fromThousandths, positiveThousandths, toThousandths } from '../../shared/stockQuantities.mjs';

// Units of a purchase sent back to its supplier. The units leave the stock of
// the purchase's location; the value returned, less the withholdings' share of
// it, first lowers what is still owed on the purchase and the rest stays in
// the tenant's favour with the supplier. A share of a withholding already
// remitted cannot simply be reversed: it waits for an authorised reconciliation.

const clone = (value) => structuredClone(value);

const refuse = (message) => {
  throw new HttpError(400, message);
};

export const supplierReturnReasons = ['defective', 'expired', 'incorrect_quantity', 'incorrect_product', 'invoice_error', 'other'];

const textOf = (value) => (typeof value === 'string' ? value.trim() : '');
const quantityText = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });

function optionalText(value, message) {
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string') refuse(message);
  return value.trim() || undefined;
}

function checkedLine(purchase, line, seen) {
  const purchaseLine = purchase.lines.find((entry) => entry.id === line?.purchaseLineId && entry.productId === line?.productId);
  if (!purchaseLine) refuse(`Una línea de la devolución no es de la compra ${purchase.number}.`);
  const name = purchaseLine.productName;
  if (seen.has(purchaseLine.id)) refuse(`${name} está más de una vez en la devolución.`);
  seen.add(purchaseLine.id);
  const thousandths = positiveThousandths(line.quantity);
  if (thousandths === null) refuse(`La cantidad a devolver de ${name} debe ser mayor que cero y tener hasta 3 decimales.`);
  const left = toThousandths(purchaseLine.quantity) - toThousandths(purchaseLine.returnedQuantity);
  if (thousandths > left) throw new HttpError(409, `Solo puedes devolver ${quantityText.format(fromThousandths(left))} de ${name}.`);
  return { purchaseLine, thousandths };
}

function checkedReturn(tenant, body, today) {
  if (!textOf(body.idempotencyKey)) refuse('La devolución necesita su clave de idempotencia.');
  const purchase = tenant.purchasing.purchases.find((entry) => entry.id === body.purchaseId);
  if (!purchase) refuse('La compra de la devolución no existe.');
  if (!supplierReturnReasons.includes(body.reason)) refuse('El motivo de la devolución no es válido.');
  if (!isCalendarDate(body.returnedAt)) refuse('La fecha de la devolución debe ser una fecha AAAA-MM-DD.');
  if (body.returnedAt > today) refuse('La fecha de la devolución no puede ser posterior a hoy.');
  if (!Array.isArray(body.lines) || body.lines.length === 0) refuse('La devolución no tiene productos.');
  const seen = new Set();
  const lines = body.lines.map((line) => checkedLine(purchase, line, seen));
  const supplierCreditNoteReference = optionalText(body.supplierCreditNoteReference, 'La nota crédito del proveedor debe ser texto.');
  const notes = optionalText(body.notes, 'Las observaciones de la devolución deben ser texto.');
  return { purchase, reason: body.reason, returnedAt: body.returnedAt, lines, supplierCreditNoteReference, notes };
}

// The first line short of stock at the purchase's location, with its product.
function shortOfStock(tenant, purchase, lines) {
  for (const { purchaseLine, thousandths } of lines) {
    const product = tenant.inventory.products.find((entry) => entry.id === purchaseLine.productId);
    if (!product || toThousandths(product.locationStock?.[purchase.locationId]) < thousandths) return purchaseLine.productName;
  }
  return null;
}

// The line's value with VAT, computed as the return page computes it for its voucher.
const returnedLineCop = (quantity, { unitCostBeforeTaxCop, taxRate }) => Math.round(quantity * unitCostBeforeTaxCop * (1 + taxRate / 100));

// Each withholding's share of the returned subtotal, split by whether it was already remitted.
function withholdingShares(purchase, lines) {
  const returnedExact = lines.reduce((sum, { purchaseLine, thousandths }) => sum + BigInt(thousandths) * BigInt(purchaseLine.unitCostBeforeTaxCop), 0n);
  const shares = { reversedCop: 0, pendingCop: 0 };
  if (purchase.subtotalCop <= 0) return shares;
  for (const withholding of purchase.withholdings) {
    const share = halfUp(BigInt(withholding.valueCop) * returnedExact, BigInt(purchase.subtotalCop) * 1000n);
    if (withholding.remittanceStatus === 'remitted') shares.pendingCop += share;
    else shares.reversedCop += share;
  }
  return shares;
}

function returnLine({ purchaseLine, thousandths }) {
  const quantity = fromThousandths(thousandths);
  return {
    id: purchaseLine.id,
    productId: purchaseLine.productId,
    productName: purchaseLine.productName,
    productReference: purchaseLine.productReference,
    purchaseLineId: purchaseLine.id,
    quantity,
    taxRate: purchaseLine.taxRate,
    unitCostBeforeTaxCop: purchaseLine.unitCostBeforeTaxCop,
    totalCop: returnedLineCop(quantity, purchaseLine),
  };
}

// `moveStock` is false for the fixture's history, whose stock the catalogue already holds.
function record(tenant, body, { id, createdAt, today, moveStock }) {
  const { purchase, reason, returnedAt, lines, supplierCreditNoteReference, notes } = checkedReturn(tenant, body, today);
  const location = tenant.inventory.locations.find((entry) => entry.id === purchase.locationId);
  const short = moveStock ? shortOfStock(tenant, purchase, lines) : null;
  if (short) throw new HttpError(409, `No hay existencias suficientes de ${short} en ${location?.name ?? purchase.locationName}.`);
  const { supplierReturns, payables } = tenant.purchasing;
  const voucherLines = lines.map(returnLine);
  const totalCop = voucherLines.reduce((sum, line) => sum + line.totalCop, 0);
  const { reversedCop, pendingCop } = withholdingShares(purchase, lines);
  const settlementCop = totalCop - reversedCop - pendingCop;
  const payable = payables.find((entry) => entry.purchaseId === purchase.id);
  const adjustmentCop = payable ? Math.min(settlementCop, payable.balanceCop) : 0;
  const hasWithholdings = purchase.withholdings.length > 0;
  const supplierReturn = {
    id,
    number: `DEV-${String(supplierReturns.length + 1).padStart(4, '0')}`,
    createdAt,
    returnedAt,
    purchaseId: purchase.id,
    purchaseNumber: purchase.number,
    supplierId: purchase.supplierId,
    supplierName: purchase.supplierName,
    reason,
    ...(supplierCreditNoteReference ? { supplierCreditNoteReference } : {}),
    ...(notes ? { notes } : {}),
    totalQuantity: fromThousandths(lines.reduce((sum, line) => sum + line.thousandths, 0)),
    totalCop,
    accountPayableAdjustmentCop: adjustmentCop,
    ...(hasWithholdings ? { withholdingReversedCop: reversedCop, reconciliationPendingCop: pendingCop } : {}),
    settlementCop,
    supplierCreditCop: settlementCop - adjustmentCop,
    lines: voucherLines,
  };
  for (const { purchaseLine, thousandths } of lines) {
    if (moveStock) changeStock(tenant.inventory.products.find((entry) => entry.id === purchaseLine.productId), purchase.locationId, -thousandths);
    purchaseLine.returnedQuantity = fromThousandths(toThousandths(purchaseLine.returnedQuantity) + thousandths);
  }
  const allReturned = purchase.lines.every((line) => toThousandths(line.returnedQuantity) >= toThousandths(line.quantity));
  purchase.status = allReturned ? 'returned' : 'partially_returned';
  if (payable) {
    payable.balanceCop -= adjustmentCop;
    payable.returnedCop = (payable.returnedCop ?? 0) + adjustmentCop;
  }
  supplierReturns.push(supplierReturn);
  return supplierReturn;
}

export function createSupplierReturn(tenant, body) {
  const now = new Date();
  const supplierReturn = record(tenant, body, { id: randomUUID(), createdAt: now.toISOString(), today: bogotaDate(now), moveStock: true });
  return { supplierReturn: clone(supplierReturn) };
}

// Newest first: by return date, then the later recorded.
export function listSupplierReturns(tenant) {
  return { returns: clone([...tenant.purchasing.supplierReturns].reverse().sort((a, b) => b.returnedAt.localeCompare(a.returnedAt))) };
}

// fixture return: { id, returnedDaysAgo, purchaseId, reason, lines: [{ productId, quantity }], ... }, oldest first.
export function seedSupplierReturns(tenant, fixtureReturns, now) {
  for (const { id, returnedDaysAgo, lines, ...rest } of fixtureReturns ?? []) {
    const purchase = tenant.purchasing.purchases.find((entry) => entry.id === rest.purchaseId);
    const lineOf = (productId) => purchase?.lines.find((entry) => entry.productId === productId)?.id;
    const returnedAt = bogotaDateDaysBefore(now, returnedDaysAgo ?? 0);
    const body = { idempotencyKey: id, ...rest, returnedAt, lines: lines.map((line) => ({ ...line, purchaseLineId: lineOf(line.productId) })) };
    record(tenant, body, { id, createdAt: `${returnedAt}T18:00:00.000Z`, today: bogotaDate(now), moveStock: false });
  }
}
