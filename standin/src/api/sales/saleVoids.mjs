import { isDirection } from '../../shared/access.mjs';
import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { addServerEntry } from '../cash/cashJournal.mjs';
import { countVoidInOpenShift } from '../cash/cashShifts.mjs';
import { openShiftOf } from '../cash/cashStatuses.mjs';
import { issueCreditNote } from './creditNotes.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { checkedRefundPlan, creditNoteRefundName } from './refundPlans.mjs';
import { saleMoney } from './saleMoney.mjs';
import { findSale } from './sales.mjs';
import { changeStock, toThousandths } from '../../shared/stockQuantities.mjs';

// The internal void of a sale: the sale stays, marked "cancelled", with a
// record of who voided it, why and how the money received went back. The
// goods return to the sale's location, cash leaves the branch's open shift
// once, other methods are only recorded, a credit-note row becomes an "NC-"
// balance, the advances and credit notes it used get their balance back and
// its pending credit is cancelled. A replacement undoes its original the same way.

export function requireOwner(tenant, user) {
  if (!isDirection(user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede modificar o anular facturas.');
}

export function heldSale(tenant, saleId) {
  const sale = typeof saleId === 'string' ? findSale(tenant, saleId) : undefined;
  if (!sale) throw new HttpError(404, 'Venta no encontrada.');
  return sale;
}

export const hasReturns = (sale) => (sale.returnedLines ?? []).length > 0;

// Why the sale cannot be voided or replaced, or null.
export function voidRefusal(sale) {
  if (sale.documentType === 'electronic') return 'Una factura electrónica no se anula aquí: requiere una nota crédito referenciada.';
  if (sale.status === 'cancelled') return 'Esta factura ya está anulada.';
  if (hasReturns(sale)) return 'La factura tiene devoluciones registradas. Concilia primero sus documentos relacionados.';
  return null;
}

export function checkedNote(note) {
  const text = typeof note === 'string' ? note.trim() : '';
  if (text.length < 8 || text.length > 500) throw new HttpError(400, 'La nota interna debe tener entre 8 y 500 caracteres.');
  return text;
}

// Everything the void needs, checked before anything changes.
export function plannedVoid(tenant, sale, refundPlan) {
  const money = saleMoney(tenant, sale);
  const refunds = checkedRefundPlan(tenant, refundPlan, money);
  const cashCop = refunds.filter((row) => row.kind === 'payment' && row.method.id === money.roles.cashId).reduce((sum, row) => sum + row.amountCop, 0);
  const register = tenant.cashRegisters.get(sale.branchId);
  const shift = register ? openShiftOf(register) : undefined;
  if (cashCop > 0 && !shift) throw new HttpError(409, 'Abre la caja para registrar la devolución en efectivo.');
  return { money, refunds, cashCop, shift };
}

function restoreBalances(tenant, sale, money, now) {
  for (const payment of money.creditNotePayments) {
    const note = tenant.creditNotes.find((entry) => entry.customerId === sale.customerId && entry.number === payment.reference);
    if (!note) continue;
    note.balanceCop += payment.amountCop;
    delete note.usedBySaleId;
  }
  for (const event of tenant.advanceEvents) {
    if (event.kind === 'applied' && event.sale_id === sale.id && !event.reversed_at) event.reversed_at = now.toISOString();
  }
  const { receivable } = money;
  if (receivable && receivable.balanceCop > 0) {
    const customer = tenant.commercial.customers.find((entry) => entry.id === sale.customerId);
    if (customer) customer.outstandingBalanceCop = Math.max(0, (customer.outstandingBalanceCop ?? 0) - receivable.balanceCop);
    // Cancelled, not collected: nothing is left to pay and no payment is invented.
    Object.assign(receivable, { balanceCop: 0, status: 'paid', cancelledAt: now.toISOString() });
  }
}

// Applies a planned void; answers the cancellation as the web application reads it.
export function applyVoid(tenant, sale, planned, { user, internalNote, now }) {
  const { refunds, cashCop, shift, money } = planned;
  sale.status = 'cancelled';
  for (const line of sale.lines) {
    const product = tenant.inventory.products.find((entry) => entry.id === line.productId);
    if (product) changeStock(product, sale.locationId, toThousandths(line.quantity));
  }
  if (cashCop > 0) addServerEntry(tenant, shift.session, { kind: 'cash_expense', concept: `Devolución por anulación ${sale.number}`, amountCop: cashCop });
  const noteCop = refunds.filter((row) => row.kind === 'credit_note').reduce((sum, row) => sum + row.amountCop, 0);
  const note =
    noteCop > 0
      ? issueCreditNote(tenant, { customerId: sale.customerId, amountCop: noteCop, documentType: 'internal', issuedAt: now.toISOString(), source: { cancelledSaleId: sale.id } })
      : undefined;
  restoreBalances(tenant, sale, money, now);
  countVoidInOpenShift(tenant, sale.branchId, sale.totalCop);
  const record = {
    saleId: sale.id,
    number: sale.number,
    ...(note ? { creditNoteNumber: note.number } : {}),
    creditNoteCop: noteCop,
    internalNote,
    createdAt: now.toISOString(),
    createdBy: user.displayName ?? '',
    refundMethods: refunds.map((row) => ({ method: row.kind === 'credit_note' ? creditNoteRefundName : row.method.name, amountCop: row.amountCop, reference: row.reference })),
  };
  tenant.saleCancellations.push(record);
  return { record, note };
}

const cancellationView = ({ saleId: _saleId, ...record }) => structuredClone(record);

export function voidPreview(tenant, user, saleId) {
  requireOwner(tenant, user);
  const sale = heldSale(tenant, saleId);
  const refusal = voidRefusal(sale);
  if (refusal) throw new HttpError(409, refusal);
  const { refundableCop, creditNoteAllowed, advanceRestoredCop } = saleMoney(tenant, sale);
  return { preview: { refundableCop, creditNoteAllowed, advanceRestoredCop } };
}

// The write "sale.void": body { saleId, requestId, expectedTotalCop, internalNote, cancellationConfirmed, refundPlan }.
// Only Dirección reaches it: its route checks the role before the request id is looked up.
export function voidSaleInternally(tenant, body, user) {
  const sale = heldSale(tenant, body.saleId);
  const refusal = voidRefusal(sale);
  if (refusal) throw new HttpError(409, refusal);
  if (body.expectedTotalCop !== sale.totalCop) throw new HttpError(409, 'La factura cambió desde que la abriste. Vuelve a abrirla.');
  if (body.cancellationConfirmed !== true) throw new HttpError(400, 'Confirma la anulación antes de enviarla.');
  const internalNote = checkedNote(body.internalNote);
  const planned = plannedVoid(tenant, sale, body.refundPlan);
  const { record } = applyVoid(tenant, sale, planned, { user, internalNote, now: new Date() });
  return { cancellation: cancellationView(record) };
}

export function listCancellations(tenant) {
  return {
    cancellations: tenant.saleCancellations.map((record) => ({
      sale_id: record.saleId,
      internal_note: record.internalNote,
      created_at: record.createdAt,
      created_by: record.createdBy,
      refund_methods: structuredClone(record.refundMethods),
    })),
  };
}

// fixture cancellation: { saleId, internalNote, createdDaysAgo, createdBy, refundMethods }; the
// sale's own status says whether it is voided here or only recorded from an earlier system.
export function seedCancellations(tenant, fixtureCancellations, now) {
  return (fixtureCancellations ?? []).map(({ saleId, createdDaysAgo, internalNote, createdBy, refundMethods }) => ({
    saleId,
    number: findSale(tenant, saleId)?.number ?? '',
    creditNoteCop: 0,
    internalNote,
    createdAt: `${bogotaDateDaysBefore(now, createdDaysAgo ?? 0)}T18:00:00.000Z`,
    createdBy,
    refundMethods: structuredClone(refundMethods ?? []),
  }));
}
