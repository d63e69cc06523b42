import { memberTenant } from '../../shared/access.mjs';
import { openShiftOf } from '../../api/cash/cashStatuses.mjs';
import { oncePerRequest, refuse } from '../rest/hostedRequests.mjs';
import { paymentRoles } from '../../shared/paymentRoles.mjs';
import { openInvoiceDebts, openLegacyDebts, sameCustomerIds } from '../../api/portfolio/portfolioDebts.mjs';
import { paymentParts, recordPayment } from '../../api/portfolio/portfolioPayments.mjs';

// The hosted procedures that record a customer's payment against one invoice,
// or, for the tenant with imported data, against one imported document or
// spread over all of them. Each answers the payment record and refuses with an
// upper-case code.

const codes = { missing: 'PORTFOLIO_INVALID_REQUEST', conflict: 'PORTFOLIO_REQUEST_ALREADY_USED' };

function requireLegacyData(tenant) {
  if (!tenant.hasLegacyData) refuse('PORTFOLIO_LEGACY_DATA_UNAVAILABLE');
}

// The parts every payment procedure checks, in the order the codes are raised.
function checkedPayment(tenant, args) {
  const { branch, method } = paymentParts(tenant, args.p_branch_id, args.p_payment_method_id);
  if (!branch) refuse('PORTFOLIO_INVALID_BRANCH');
  if (!method) refuse('PORTFOLIO_INVALID_PAYMENT_METHOD');
  const amountCop = args.p_amount_cop;
  if (!(Number.isSafeInteger(amountCop) && amountCop > 0)) refuse('PORTFOLIO_INVALID_AMOUNT');
  return { branch, method, amountCop };
}

// Cash can be received only into an open register of the branch.
function requireOpenRegisterForCash(tenant, { branch, method }) {
  if (method.id !== paymentRoles(tenant.commercial.paymentMethods, tenant.commercial.creditSettings).cashId) return;
  const register = tenant.cashRegisters.get(branch.id);
  if (!register || !openShiftOf(register)) refuse('PORTFOLIO_CASH_REGISTER_CLOSED');
}

function pay(tenant, args, parts, debts) {
  const openCop = debts.reduce((sum, debt) => sum + debt.balanceCop, 0);
  if (parts.amountCop > openCop) refuse('PORTFOLIO_AMOUNT_EXCEEDS_BALANCE');
  return recordPayment(tenant, { customerId: args.p_customer_id, ...parts, note: args.p_note, debts });
}

// One invoice, or one imported document: debtsOf gives the customer's open ones of that kind.
function invoicePayment(debtsOf) {
  return (world, user, args) => {
    const tenant = memberTenant(world, user, args?.p_tenant_id);
    return oncePerRequest(tenant, 'portfolio-payment', args, codes, () => {
      const parts = checkedPayment(tenant, args);
      const debt = debtsOf(tenant, String(args.p_customer_id ?? '')).find((entry) => entry.id === args.p_receivable_id);
      if (!debt) refuse('PORTFOLIO_INVALID_RECEIVABLE');
      requireOpenRegisterForCash(tenant, parts);
      return pay(tenant, args, parts, [debt]);
    });
  };
}

// The customer's open invoices under any of the ids it goes by.
const invoiceDebtsOf = (tenant, customerId) => [...sameCustomerIds(tenant, customerId)].flatMap((id) => openInvoiceDebts(tenant, id));

const recordInvoicePayment = invoicePayment(invoiceDebtsOf);

const legacyInvoicePayment = invoicePayment(openLegacyDebts);

function recordLegacyInvoicePayment(world, user, args) {
  requireLegacyData(memberTenant(world, user, args?.p_tenant_id));
  return legacyInvoicePayment(world, user, args);
}

// Spread over all the customer's imported documents, oldest first.
function recordLegacyPayment(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  requireLegacyData(tenant);
  return oncePerRequest(tenant, 'portfolio-payment', args, codes, () =>
    pay(tenant, args, checkedPayment(tenant, args), openLegacyDebts(tenant, String(args.p_customer_id ?? ''))),
  );
}

export const portfolioPaymentProcedures = {
  record_portfolio_invoice_payment: recordInvoicePayment,
  record_velmora_legacy_invoice_payment: recordLegacyInvoicePayment,
  record_velmora_legacy_payment: recordLegacyPayment,
};
