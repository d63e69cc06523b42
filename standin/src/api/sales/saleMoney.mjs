import { isFinalConsumer, paymentRoles } from '../../shared/paymentRoles.mjs';

// What a sale brought in and still owes, as a void or a replacement has to
// undo it: money received (payments that are not own credit, a credit note or
// an advance, plus the portfolio payments applied to it), the advances it
// used and the credit still pending.

const sumOf = (entries) => entries.reduce((sum, entry) => sum + entry.amountCop, 0);

export function saleMoney(tenant, sale) {
  const roles = paymentRoles(tenant.commercial.paymentMethods, tenant.commercial.creditSettings);
  const payments = sale.payments ?? [];
  const byRole = (methodId) => payments.filter((payment) => payment.paymentMethodId === methodId);
  const notMoney = new Set([roles.creditId, roles.creditNoteId, roles.advanceId].filter(Boolean));
  const collected = tenant.portfolio.payments
    .filter((payment) => payment.status !== 'voided')
    .flatMap((payment) => payment.allocations ?? [])
    .filter((allocation) => allocation.saleId === sale.id);
  const receivable = tenant.portfolio.receivables.find((entry) => entry.saleId === sale.id);
  const advanceCop = roles.advanceId ? sumOf(byRole(roles.advanceId)) : 0;
  const customer = tenant.commercial.customers.find((entry) => entry.id === sale.customerId) ?? { name: sale.customerName, documentNumber: sale.customerDocumentNumber };
  return {
    // The generic final consumer keeps no balance in its favour.
    creditNoteAllowed: !isFinalConsumer(customer),
    refundableCop: sumOf(payments.filter((payment) => !notMoney.has(payment.paymentMethodId))) + sumOf(collected),
    remainingCop: Math.max(0, receivable?.balanceCop ?? 0),
    advanceRestoredCop: advanceCop,
    // The parts a cash shift counted of it.
    shiftParts: { cashCop: sumOf(byRole(roles.cashId)), creditCop: sale.creditPrincipalCop ?? 0, advanceCop },
    creditNotePayments: roles.creditNoteId ? byRole(roles.creditNoteId) : [],
    receivable,
    roles,
  };
}
