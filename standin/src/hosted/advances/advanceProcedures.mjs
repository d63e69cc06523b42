import { isDirection, memberTenant } from '../../shared/access.mjs';
import { advanceCustomer } from './advanceCustomers.mjs';
import { addAdvanceEvent, advanceBalance, lastAdvanceNumber, publicEvent } from './advances.mjs';
import { bogotaDate, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { addServerEntry } from '../../api/cash/cashJournal.mjs';
import { openShiftOf } from '../../api/cash/cashStatuses.mjs';
import { oncePerRequest, refuse } from '../rest/hostedRequests.mjs';
import { isCollectionMethod, isFinalConsumer, paymentRoles } from '../../shared/paymentRoles.mjs';

// The hosted procedures that receive a customer's advance and give an
// available balance back. Both run once per request id (one space of ids for
// the two), number their receipts in one series per tenant ("AN-1", …) and put
// cash into, or take it out of, the branch's open shift as a journal entry the
// journal itself cannot void.

const codes = { missing: 'ADVANCE_INVALID_REQUEST', conflict: 'ADVANCE_REQUEST_ALREADY_USED' };
const maxReferenceLength = 120;

// The parts both procedures check, in the order the codes are raised.
function checkedAdvance(tenant, args) {
  const customer = advanceCustomer(tenant, String(args.p_customer_id ?? ''));
  if (!customer) refuse('ADVANCE_CUSTOMER_NOT_FOUND');
  if (isFinalConsumer(customer)) refuse('ADVANCE_IDENTIFIED_CUSTOMER_REQUIRED');
  const branch = tenant.commercial.branches.find((entry) => entry.id === args.p_branch_id);
  if (!branch) refuse('ADVANCE_INVALID_BRANCH');
  const amountCop = args.p_amount_cop;
  if (!(Number.isSafeInteger(amountCop) && amountCop > 0)) refuse('ADVANCE_INVALID_AMOUNT');
  const { paymentMethods, creditSettings } = tenant.commercial;
  const method = paymentMethods.find((entry) => entry.id === args.p_payment_method_id);
  if (!method || !isCollectionMethod(method, creditSettings)) refuse('ADVANCE_REAL_PAYMENT_METHOD_REQUIRED');
  const reference = args.p_reference ?? '';
  if (typeof reference !== 'string' || reference.length > maxReferenceLength) refuse('ADVANCE_INVALID_REFERENCE');
  const cash = method.id === paymentRoles(paymentMethods, creditSettings).cashId;
  if (!cash && !reference.trim()) refuse('ADVANCE_REFERENCE_REQUIRED');
  return { customer, branch, amountCop, method, reference, cash };
}

// Cash moves only through the branch's open shift.
function cashShiftOf(tenant, { branch, cash }) {
  if (!cash) return undefined;
  const shift = openShiftOf(tenant.cashRegisters.get(branch.id) ?? { shifts: [] });
  if (!shift) refuse('ADVANCE_OPEN_CASH_REQUIRED');
  return shift;
}

function recordMovement(tenant, user, args, kind, parts, effectiveOn) {
  const shift = cashShiftOf(tenant, parts);
  const number = `AN-${lastAdvanceNumber(tenant.advanceEvents) + 1}`;
  const event = addAdvanceEvent(tenant, {
    customer_id: parts.customer.id,
    amount_cop: parts.amountCop,
    effective_on: effectiveOn,
    kind,
    number,
    payment_method_id: parts.method.id,
    payment_method_name: parts.method.name,
    reference: parts.reference,
    branch_id: parts.branch.id,
    cash_session_id: shift?.session.id ?? null,
    request_id: args.p_request_id,
    created_by: user.id,
  });
  if (shift) {
    const received = kind === 'received';
    addServerEntry(tenant, shift.session, {
      kind: received ? 'other_income' : 'cash_expense',
      concept: `${received ? 'Anticipo' : 'Devolución de anticipo'} ${number} · ${parts.customer.name}`,
      amountCop: parts.amountCop,
      advanceEventId: event.id,
    });
  }
  return publicEvent(event);
}

function recordCustomerAdvance(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  return oncePerRequest(tenant, 'customer-advance', args, codes, () => {
    const parts = checkedAdvance(tenant, args);
    const effectiveOn = args.p_effective_on;
    if (!isCalendarDate(effectiveOn) || effectiveOn > bogotaDate(new Date())) refuse('ADVANCE_INVALID_DATE');
    return recordMovement(tenant, user, args, 'received', parts, effectiveOn);
  });
}

function refundCustomerAdvance(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  return oncePerRequest(tenant, 'customer-advance', args, codes, () => {
    if (!isDirection(user, tenant.id)) refuse('ADVANCE_REFUND_OWNER_REQUIRED');
    const parts = checkedAdvance(tenant, args);
    if (parts.amountCop > advanceBalance(tenant, parts.customer.id)) refuse('ADVANCE_BALANCE_EXCEEDED');
    return recordMovement(tenant, user, args, 'refunded', parts, bogotaDate(new Date()));
  });
}

export const advanceProcedures = {
  record_customer_advance_v1: recordCustomerAdvance,
  refund_customer_advance_v1: refundCustomerAdvance,
};
