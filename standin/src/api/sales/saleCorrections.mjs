import { randomUUID } from 'node:crypto';
import { advanceBalance, applyAdvance } from '../../hosted/advances/advances.mjs';
import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { countSaleInOpenShift, recountCorrectedSale } from '../cash/cashShifts.mjs';
import { isOrderOnTheRoad } from '../delivery/deliveryRoutes.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { isFinalConsumer } from '../../shared/paymentRoles.mjs';
import { saleMoney } from './saleMoney.mjs';
import { addToCustomer, nextNumber, partOf, pricedSale, requireCredit, saleRecord, saleView } from './sales.mjs';
import { applyVoid, checkedNote, hasReturns, heldSale, plannedVoid } from './saleVoids.mjs';
import { shiftById, sessionOfSale } from '../cash/shiftLookup.mjs';
import { changeStock, toThousandths } from '../../shared/stockQuantities.mjs';

// Corrections of a saved remittance. On the day it was sold, while its shift
// is still open, it is rewritten in place ("direct"); once its day or shift
// has closed it is replaced: the original is voided and kept, and a new
// remittance takes its place, so no closed figure changes. A remittance with
// returns, or whose order has left on a delivery route, is protected: its
// documents must be reconciled first.

const sumMismatch = 'Los medios de pago deben sumar exactamente el nuevo total.';

const correctionsOf = (tenant, saleId) => tenant.saleCorrections.filter((entry) => entry.saleId === saleId);

function closedSinceSold(tenant, sale, now) {
  if (bogotaDate(new Date(sale.soldAt)) < bogotaDate(now)) return true;
  const sessionId = sessionOfSale(tenant, sale.id);
  return sessionId !== null && shiftById(tenant, sessionId)?.session.status === 'closed';
}

function modeOf(tenant, sale, now) {
  if (sale.documentType === 'electronic') return { mode: 'fiscal', reason: 'Una factura electrónica se ajusta con una nota crédito referenciada ante la DIAN.' };
  if (sale.status === 'cancelled') return { mode: 'protected', reason: 'Esta remisión está anulada; se conserva con su auditoría.' };
  if (hasReturns(sale)) return { mode: 'protected', reason: 'Esta remisión tiene devoluciones registradas. Concilia primero sus documentos relacionados.' };
  const order = tenant.deliveries.orders.find((entry) => entry.saleId === sale.id);
  if (order && isOrderOnTheRoad(tenant, order.id)) {
    return { mode: 'protected', reason: 'Esta remisión salió en una ruta de entrega. Concilia primero sus documentos relacionados.' };
  }
  if (closedSinceSold(tenant, sale, now)) return { mode: 'replacement', reason: 'El día o el turno de esta remisión ya cerró: se conserva anulada y se guarda un reemplazo.' };
  return { mode: 'direct', reason: '' };
}

export function correctionContext(tenant, sale, now = new Date()) {
  const { refundableCop, creditNoteAllowed, remainingCop, advanceRestoredCop } = saleMoney(tenant, sale);
  return {
    ...modeOf(tenant, sale, now),
    refundableCop,
    creditNoteAllowed,
    remainingCop,
    advanceRestoredCop,
    ...(sale.replacesSaleNumber ? { originalNumber: sale.replacesSaleNumber } : {}),
  };
}

export function listCorrections(tenant, saleId) {
  const sale = heldSale(tenant, saleId);
  const corrections = correctionsOf(tenant, sale.id).map(({ saleId: _saleId, ...entry }) => ({ ...entry }));
  return { corrections, context: correctionContext(tenant, sale) };
}

// The correction priced as a sale of the same customer, branch, location, seller and list.
function pricedCorrection(tenant, sale, body) {
  if (!Array.isArray(body.payments) || body.payments.length === 0) throw new HttpError(400, sumMismatch);
  const saleBody = {
    branchId: sale.branchId,
    locationId: sale.locationId,
    sellerId: sale.sellerId,
    customerId: sale.customerId,
    priceListId: sale.priceListId,
    paymentMethodId: sale.paymentMethodId,
    documentType: 'remittance',
    invoiceDiscountPercent: sale.invoiceDiscountPercent,
    lines: body.lines,
    payments: body.payments,
  };
  return pricedSale(tenant, saleBody, sumMismatch);
}

// Stock per product the correction adds (positive) or gives back (negative), in thousandths.
function stockChanges(sale, plan) {
  const changes = new Map();
  for (const line of sale.lines) changes.set(line.productId, (changes.get(line.productId) ?? 0) - toThousandths(line.quantity));
  for (const line of plan.request.lines) changes.set(line.product.id, (changes.get(line.product.id) ?? 0) + line.thousandths);
  return changes;
}

function requireStock(tenant, sale, changes) {
  for (const [productId, thousandths] of changes) {
    const product = tenant.inventory.products.find((entry) => entry.id === productId);
    if (thousandths > 0 && thousandths > toThousandths(product?.locationStock?.[sale.locationId])) {
      throw new HttpError(409, `No hay existencias suficientes de ${product?.name ?? 'un producto'} en ${sale.locationName}.`);
    }
  }
}

function moveStock(tenant, sale, changes) {
  for (const [productId, thousandths] of changes) {
    const product = tenant.inventory.products.find((entry) => entry.id === productId);
    if (product && thousandths !== 0) changeStock(product, sale.locationId, -thousandths);
  }
}

function addHistory(tenant, sale, internalNote, now) {
  tenant.saleCorrections.push({ id: randomUUID(), saleId: sale.id, revision: correctionsOf(tenant, sale.id).length + 1, correctedAt: now.toISOString(), internalNote });
}

function correctInPlace(tenant, sale, plan, { user, internalNote, now }) {
  const { roles } = plan;
  const kept = new Set([roles.creditId, roles.creditNoteId, roles.advanceId].filter(Boolean));
  if (plan.payments.some((payment) => kept.has(payment.method.id))) {
    throw new HttpError(400, 'Una corrección directa no se paga con crédito propio, nota crédito ni anticipo.');
  }
  const changes = stockChanges(sale, plan);
  requireStock(tenant, sale, changes);
  moveStock(tenant, sale, changes);
  const before = structuredClone(sale);
  const beforeParts = saleMoney(tenant, sale).shiftParts;
  // The document keeps its identity, number, date and author; what was sold and how it was paid are rewritten.
  const { id: _id, number: _number, soldAt: _soldAt, createdByUserId: _by, createdByName: _byName, status: _status, returnedLines: _returned, requestId: _requestId, ...rewritten } =
    saleRecord(tenant, plan, user, now, sale.number);
  Object.assign(sale, rewritten);
  recountCorrectedSale(tenant, before, beforeParts, sale, { cashCop: plan.cashCop, creditCop: plan.creditCop, advanceCop: 0 });
  addHistory(tenant, sale, internalNote, now);
  return sale;
}

// The customer's credit-note balances the replacement may spend: the note its refund makes, then
// those the void gives back, then any other of the customer's.
function creditNotePool(tenant, sale, planned, newNote) {
  const restored = new Set(planned.money.creditNotePayments.map((payment) => payment.reference));
  const notes = tenant.creditNotes.filter((note) => note.customerId === sale.customerId && note !== newNote && note.balanceCop > 0);
  return [...(newNote ? [newNote] : []), ...notes.filter((note) => restored.has(note.number)), ...notes.filter((note) => !restored.has(note.number))];
}

function spendCreditNotes(pool, amountCop, saleId) {
  let remaining = amountCop;
  const used = [];
  for (const note of pool) {
    const part = Math.min(note.balanceCop, remaining);
    if (part <= 0) continue;
    note.balanceCop -= part;
    if (note.balanceCop === 0) note.usedBySaleId = saleId;
    used.push(note.number);
    remaining -= part;
  }
  return used;
}

function requireReplacementBalances(tenant, sale, plan, planned, now) {
  const { roles } = plan;
  const noteCop = partOf(plan.payments, roles.creditNoteId);
  const refundNoteCop = planned.refunds.filter((row) => row.kind === 'credit_note').reduce((sum, row) => sum + row.amountCop, 0);
  const restoredNoteCop = planned.money.creditNotePayments.reduce((sum, payment) => sum + payment.amountCop, 0);
  const otherNotesCop = tenant.creditNotes.filter((note) => note.customerId === sale.customerId && note.balanceCop > 0).reduce((sum, note) => sum + note.balanceCop, 0);
  if (noteCop > refundNoteCop + restoredNoteCop + otherNotesCop) throw new HttpError(409, 'El saldo de notas crédito del cliente no alcanza para ese pago del reemplazo.');
  const advanceCop = partOf(plan.payments, roles.advanceId);
  if (advanceCop > 0) {
    if (isFinalConsumer(plan.request.customer)) throw new HttpError(409, 'El anticipo necesita un cliente identificado.');
    if (advanceCop > advanceBalance(tenant, sale.customerId) + planned.money.advanceRestoredCop) throw new HttpError(409, 'El anticipo supera el saldo disponible del cliente.');
  }
  if (plan.creditCop > 0) requireCredit(tenant, plan.request, plan.settings, now);
  return { noteCop, advanceCop };
}

function replace(tenant, sale, plan, body, { user, internalNote, now }) {
  if (body.replacementConfirmed !== true) throw new HttpError(400, 'Confirma el reemplazo y la devolución antes de guardar.');
  const planned = plannedVoid(tenant, sale, body.refundPlan);
  const changes = stockChanges(sale, plan);
  requireStock(tenant, sale, changes);
  const { noteCop, advanceCop } = requireReplacementBalances(tenant, sale, plan, planned, now);

  const { note } = applyVoid(tenant, sale, planned, { user, internalNote, now });
  addHistory(tenant, sale, internalNote, now);
  // The void gave the original's goods back; the replacement takes its own.
  for (const line of plan.request.lines) changeStock(line.product, sale.locationId, -line.thousandths);
  const replacement = { ...saleRecord(tenant, plan, user, now, nextNumber(tenant, 'remittance')), replacesSaleId: sale.id, replacesSaleNumber: sale.number };
  sale.replacedBySaleId = replacement.id;
  if (noteCop > 0) {
    const used = spendCreditNotes(creditNotePool(tenant, sale, planned, note), noteCop, replacement.id).join(', ');
    for (const payment of replacement.payments) if (payment.paymentMethodId === plan.roles.creditNoteId && !payment.reference) payment.reference = used;
  }
  if (advanceCop > 0) {
    const method = tenant.commercial.paymentMethods.find((entry) => entry.id === plan.roles.advanceId);
    applyAdvance(tenant, { customerId: sale.customerId, amountCop: advanceCop, saleId: replacement.id, paymentMethodName: method.name, now });
  }
  addToCustomer(tenant, replacement, plan);
  countSaleInOpenShift(tenant, replacement, { ...plan, advanceCop });
  tenant.sales.push(replacement);
  return replacement;
}

// The write "sale.correction": body { saleId, expectedRevision, requestId, internalNote, lines, payments, replacementConfirmed?, refundPlan? }.
// Only Dirección reaches it: its route checks the role before the request id is looked up.
export function correctSale(tenant, body, user) {
  const sale = heldSale(tenant, body.saleId);
  const now = new Date();
  if (sale.documentType !== 'remittance') throw new HttpError(409, 'Solo las remisiones se corrigen aquí; una factura electrónica se ajusta con nota crédito.');
  if (sale.status === 'cancelled') throw new HttpError(409, 'Esta factura ya está anulada.');
  const context = correctionContext(tenant, sale, now);
  if (context.mode === 'protected') throw new HttpError(409, context.reason);
  if (body.expectedRevision !== correctionsOf(tenant, sale.id).length) throw new HttpError(409, 'La remisión cambió mientras la corregías. Vuelve a abrirla.');
  const internalNote = checkedNote(body.internalNote);
  const plan = pricedCorrection(tenant, sale, body);
  const options = { user, internalNote, now };
  const saved = context.mode === 'replacement' ? replace(tenant, sale, plan, body, options) : correctInPlace(tenant, sale, plan, options);
  return { sale: saleView(tenant, saved, user) };
}
