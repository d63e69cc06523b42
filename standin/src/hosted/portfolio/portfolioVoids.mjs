import { isDirection, memberTenant } from '../../shared/access.mjs';
import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { addServerEntry } from '../../api/cash/cashJournal.mjs';
import { oncePerRequest, refuse } from '../rest/hostedRequests.mjs';
import { isCollectionMethod, paymentRoles } from '../../shared/paymentRoles.mjs';
import { debtById } from '../../api/portfolio/portfolioDebts.mjs';

// Voids of portfolio payments through the hosted service: who may void, the
// shifts and refund methods a void may use, and the void itself, which gives
// the customer's debt back and books its cash side in an open shift of today.
// The payment stays in the collections of the shift that received it.

const modes = new Set(['recording_error', 'refund']);
const codes = { missing: 'PORTFOLIO_VOID_INVALID', conflict: 'PORTFOLIO_VOID_RETRY_CONFLICT' };

// Owners always; operators while the tenant's switch is on.
const mayVoid = (tenant, user) => isDirection(user, tenant.id) || tenant.operatorModules?.portfolioPaymentVoids === true;

function authorisedTenant(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  if (!mayVoid(tenant, user)) refuse('PORTFOLIO_VOID_FORBIDDEN');
  return tenant;
}

function paymentOf(tenant, paymentId) {
  const payment = tenant.portfolio.payments.find((entry) => entry.id === paymentId);
  if (!payment) refuse('PORTFOLIO_VOID_NOT_FOUND');
  return payment;
}

// The branch's shifts open today, the only ones a void may book into.
function todaysOpenShifts(tenant, branchId) {
  const today = bogotaDate(new Date());
  return (tenant.cashRegisters.get(branchId)?.shifts ?? []).filter((shift) => shift.session.status === 'open' && shift.session.businessDate === today);
}

// Owners may use any shift, operators those they opened.
const usableBy = (tenant, user) => (shift) => isDirection(user, tenant.id) || shift.openedBy === user.id;

const refundMethods = (tenant) => tenant.commercial.paymentMethods.filter((method) => isCollectionMethod(method, tenant.commercial.creditSettings));

const shiftName = ({ session }) => `${session.registerName} · Turno ${session.shiftNumber} · ${session.responsibleName}`;

function canVoid(world, user, args) {
  return mayVoid(memberTenant(world, user, args?.p_tenant_id), user);
}

function voidContext(world, user, args) {
  const tenant = authorisedTenant(world, user, args);
  const payment = paymentOf(tenant, args.p_payment_id);
  return {
    voided: payment.status === 'voided',
    sessions: todaysOpenShifts(tenant, payment.branchId).filter(usableBy(tenant, user)).map((shift) => ({ id: shift.session.id, name: shiftName(shift) })),
    paymentMethods: refundMethods(tenant).map(({ id, name }) => ({ id, name })),
  };
}

const trimmed = (value) => (typeof value === 'string' ? value.trim() : undefined);

function checkedVoid(args) {
  const reason = trimmed(args.p_reason);
  const reference = args.p_reference === undefined || args.p_reference === null ? '' : trimmed(args.p_reference);
  const refundMethodId = args.p_refund_payment_method_id ?? null;
  const fits =
    reason !== undefined && reason.length >= 8 && reason.length <= 500 &&
    reference !== undefined && reference.length <= 160 &&
    modes.has(args.p_mode) && Number.isSafeInteger(args.p_expected_amount) && typeof args.p_cash_session_id === 'string' &&
    (args.p_mode === 'refund' ? typeof refundMethodId === 'string' : refundMethodId === null);
  if (!fits) refuse('PORTFOLIO_VOID_INVALID');
  return { reason, reference, mode: args.p_mode, refundMethodId };
}

// The debts the payment paid, each able to take its allocation back.
function restorableDebts(tenant, payment) {
  return payment.allocations.map((allocation) => {
    const debt = debtById(tenant, allocation.receivableId);
    if (!debt || debt.paidCop < allocation.amountCop) refuse('PORTFOLIO_VOID_RECONCILIATION_REQUIRED');
    return { debt, amountCop: allocation.amountCop };
  });
}

function giveDebtBack(tenant, { debt, amountCop }) {
  debt.change(-amountCop);
  if (debt.legacy) return;
  const customer = tenant.commercial.customers.find((entry) => entry.id === debt.customerId);
  if (customer) customer.outstandingBalanceCop = (customer.outstandingBalanceCop ?? 0) + amountCop;
}

// Cash leaves the drawer when a cash payment never came in, or when a refund is handed back in cash.
function journalEntryOf(tenant, payment, request) {
  const { cashId } = paymentRoles(tenant.commercial.paymentMethods, tenant.commercial.creditSettings);
  const cashMethod = request.mode === 'refund' ? request.refundMethodId : payment.paymentMethodId;
  const concept = `Anulación de abono ${payment.receiptNumber ?? payment.id.slice(0, 8)}`;
  return cashMethod === cashId ? { kind: 'cash_expense', concept, amountCop: payment.amountCop, portfolioVoid: true } : { kind: 'note', concept, amountCop: 0, portfolioVoid: true };
}

function voidPayment(world, user, args) {
  const tenant = authorisedTenant(world, user, args);
  return oncePerRequest(tenant, 'portfolio-void', args, codes, () => {
    const request = checkedVoid(args);
    const payment = paymentOf(tenant, args.p_payment_id);
    if (payment.status === 'voided') refuse('PORTFOLIO_VOID_ALREADY_VOIDED');
    if (args.p_expected_amount !== payment.amountCop) refuse('PORTFOLIO_VOID_STALE');
    const shift = todaysOpenShifts(tenant, payment.branchId).find((entry) => entry.session.id === args.p_cash_session_id);
    if (!shift) refuse('PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED');
    if (!usableBy(tenant, user)(shift)) refuse('PORTFOLIO_VOID_SESSION_FORBIDDEN');
    if (request.mode === 'refund' && !refundMethods(tenant).some((method) => method.id === request.refundMethodId)) refuse('PORTFOLIO_VOID_INVALID_REFUND_METHOD');
    const debts = restorableDebts(tenant, payment);
    for (const part of debts) giveDebtBack(tenant, part);
    const createdAt = new Date().toISOString();
    const createdBy = user.displayName ?? user.email;
    Object.assign(payment, { status: 'voided', voidedAt: createdAt, voidReason: request.reason, voidedBy: user.id, voidedByName: createdBy });
    addServerEntry(tenant, shift.session, journalEntryOf(tenant, payment, request));
    return { id: args.p_request_id, payment_id: payment.id, created_at: createdAt, created_by: createdBy, reason: request.reason };
  });
}

export const portfolioVoidProcedures = {
  can_void_portfolio_payment_v1: canVoid,
  portfolio_payment_void_context_v1: voidContext,
  void_portfolio_payment_v1: voidPayment,
};
