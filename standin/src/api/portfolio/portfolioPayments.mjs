import { randomUUID } from 'node:crypto';
import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { countCollectionInOpenShift } from '../cash/cashShifts.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { isCollectionMethod } from '../../shared/paymentRoles.mjs';
import { debtById, openBalanceOf, openInvoiceDebts, partyOf, timingOf } from './portfolioDebts.mjs';
import { portfolioView } from './portfolioView.mjs';

// Customers' payments of what they owe ("abonos"): each one is spread over
// the debts given, oldest first, numbered as a cash receipt of the tenant and
// counted in its branch's shift.

const receiptNumberOf = (consecutive) => `RC-${String(consecutive).padStart(6, '0')}`;

// The highest consecutive among receipt numbers already given.
export function lastReceiptNumber(payments) {
  return payments.reduce((last, payment) => Math.max(last, Number(/^RC-(\d+)$/.exec(payment.receiptNumber ?? '')?.[1] ?? 0)), 0);
}

// The tenant's branch and collection method named by a request, each undefined when not one.
export function paymentParts(tenant, branchId, paymentMethodId) {
  const branch = tenant.commercial.branches.find((entry) => entry.id === branchId);
  const method = tenant.commercial.paymentMethods.find((entry) => entry.id === paymentMethodId);
  return { branch, method: method && isCollectionMethod(method, tenant.commercial.creditSettings) ? method : undefined };
}

function allocationOf(debt, amountCop, receivedAt) {
  const timing = timingOf(receivedAt, debt.dueAt);
  return { receivableId: debt.id, saleId: debt.saleId, saleNumber: debt.saleNumber, amountCop, ...(timing ? { timing } : {}) };
}

// Applies amounts to debts in the order given until the amount is spent.
function spread(debts, amountCop) {
  let remaining = amountCop;
  const applied = [];
  for (const debt of debts) {
    const part = Math.min(debt.balanceCop, remaining);
    if (part <= 0) continue;
    applied.push({ debt, amountCop: part });
    remaining -= part;
  }
  return applied;
}

// An imported document's payment is also a row of the imported allocations table.
function applyToDebt(tenant, paymentId, { debt, amountCop }) {
  debt.change(amountCop);
  if (debt.legacy) tenant.legacy.allocations.push({ tenant_id: tenant.id, payment_id: paymentId, receivable_id: debt.id, amount_cop: amountCop });
  else {
    const customer = tenant.commercial.customers.find((entry) => entry.id === debt.customerId);
    if (customer) customer.outstandingBalanceCop = Math.max(0, (customer.outstandingBalanceCop ?? 0) - amountCop);
  }
}

// request: { customerId, branch, method, amountCop, note, debts (in the order to pay) }; the
// amount has been checked against the debts' total.
export function recordPayment(tenant, request, now = new Date()) {
  const party = partyOf(tenant, request.customerId);
  const receivedAt = now.toISOString();
  const id = randomUUID();
  const applied = spread(request.debts, request.amountCop);
  for (const part of applied) applyToDebt(tenant, id, part);
  tenant.receiptCount += 1;
  const note = typeof request.note === 'string' ? request.note.trim() : '';
  const payment = {
    id,
    receiptNumber: receiptNumberOf(tenant.receiptCount),
    receivedAt,
    customerId: request.customerId,
    customerName: party?.name ?? 'Cliente histórico',
    customerDocumentNumber: party?.documentNumber ?? '',
    branchId: request.branch.id,
    branchName: request.branch.name,
    paymentMethodId: request.method.id,
    paymentMethodName: request.method.name,
    amountCop: request.amountCop,
    remainingBalanceAfterCop: openBalanceOf(tenant, request.customerId),
    allocations: applied.map(({ debt, amountCop }) => allocationOf(debt, amountCop, receivedAt)),
    ...(note ? { note } : {}),
    status: 'recorded',
  };
  tenant.portfolio.payments.push(payment);
  countCollectionInOpenShift(tenant, payment);
  return payment;
}

// fixture payment: the record without dates and names, plus receivedDaysAgo; its
// allocations name only the receivable and the amount.
export function seedPayments(tenant, fixturePayments, now) {
  return (fixturePayments ?? []).map(({ receivedDaysAgo, allocations, ...seed }) => {
    const receivedAt = `${bogotaDateDaysBefore(now, receivedDaysAgo ?? 0)}T15:00:00.000Z`;
    const party = partyOf(tenant, seed.customerId);
    const { branch, method } = paymentParts(tenant, seed.branchId, seed.paymentMethodId);
    return {
      ...seed,
      receivedAt,
      customerName: party?.name ?? '',
      customerDocumentNumber: party?.documentNumber ?? '',
      branchName: branch?.name ?? '',
      paymentMethodName: method?.name ?? '',
      allocations: (allocations ?? []).map((entry) => allocationOf(debtById(tenant, entry.receivableId), entry.amountCop, receivedAt)),
      status: 'recorded',
    };
  });
}

// When a pushed payment was received: the moment the device queued it.
function receivedMoment(origin) {
  const queuedAt = origin?.occurredAt ? new Date(origin.occurredAt) : undefined;
  return queuedAt && !Number.isNaN(queuedAt.getTime()) ? queuedAt : new Date();
}

// POST /v1/portfolio/payments and a pushed "portfolio.payment": one payment spread over all the
// customer's open invoices. It is counted in the branch's open shift, or waits for the next one.
export function recordPortfolioPayment(tenant, body, _user, origin) {
  const customer = tenant.commercial.customers.find((entry) => entry.id === body.customerId);
  if (!customer) throw new HttpError(404, 'Cliente no encontrado.');
  if (!(Number.isSafeInteger(body.amountCop) && body.amountCop > 0)) throw new HttpError(400, 'El valor del abono debe ser positivo.');
  const { branch, method } = paymentParts(tenant, body.branchId, body.paymentMethodId);
  if (!branch) throw new HttpError(422, 'Elige una sede del negocio.');
  if (!method) throw new HttpError(422, 'Elige un medio de pago activo distinto de Crédito propio, Anticipo y Nota crédito.');
  const debts = openInvoiceDebts(tenant, customer.id);
  const openCop = debts.reduce((sum, debt) => sum + debt.balanceCop, 0);
  if (body.amountCop > openCop) throw new HttpError(409, 'El abono supera el saldo pendiente del cliente.');
  const payment = recordPayment(tenant, { customerId: customer.id, branch, method, amountCop: body.amountCop, note: body.note, debts }, receivedMoment(origin));
  return { payment: structuredClone(payment), portfolio: portfolioView(tenant) };
}
