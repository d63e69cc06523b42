import { bogotaDate, isCalendarDate } from '../../shared/bogotaCalendar.mjs';

// What a customer owes, read alike from the tenant's own credit invoices and
// from the documents imported from its previous system, so that one payment
// code spreads, records and voids over either.

const dayMs = 24 * 60 * 60 * 1000;

// A receivable of the portfolio as a debt.
function invoiceDebt(receivable) {
  return {
    id: receivable.id,
    saleId: receivable.saleId,
    saleNumber: receivable.saleNumber,
    customerId: receivable.customerId,
    issuedAt: receivable.issuedAt,
    dueAt: receivable.dueAt,
    balanceCop: receivable.balanceCop,
    paidCop: receivable.paidCop,
    legacy: false,
    change(amountCop) {
      receivable.paidCop += amountCop;
      receivable.balanceCop -= amountCop;
    },
  };
}

// An imported document as a debt: its balance is what is left of the original.
function legacyDebt(row) {
  return {
    id: row.id,
    saleId: '',
    saleNumber: row.document_number,
    customerId: row.customer_id,
    issuedAt: `${row.issued_on}T12:00:00Z`,
    dueAt: row.due_on ?? '',
    balanceCop: row.original_balance_cop - row.paid_cop,
    paidCop: row.paid_cop,
    legacy: true,
    change(amountCop) {
      row.paid_cop += amountCop;
    },
  };
}

// The ids one customer goes by: an imported profile and the ordinary customer it was completed into.
export function sameCustomerIds(tenant, customerId) {
  const ids = new Set([customerId]);
  for (const row of tenant.legacy.customers) {
    if (row.id === customerId && row.linked_customer_id) ids.add(row.linked_customer_id);
    if (row.linked_customer_id === customerId) ids.add(row.id);
  }
  return ids;
}

// Name and document of a customer, ordinary or imported; undefined when unknown.
export function partyOf(tenant, customerId) {
  const ids = sameCustomerIds(tenant, customerId);
  const ordinary = tenant.commercial.customers.find((entry) => ids.has(entry.id));
  if (ordinary) return { customer: ordinary, name: ordinary.name, documentNumber: ordinary.documentNumber ?? '' };
  const imported = tenant.legacy.customers.find((row) => ids.has(row.id));
  return imported ? { customer: undefined, name: imported.name, documentNumber: imported.document_number ?? '' } : undefined;
}

const byIssueThenId = (a, b) => Date.parse(a.issuedAt) - Date.parse(b.issuedAt) || a.id.localeCompare(b.id);

// The customer's open invoices, oldest first by issue date then id.
export function openInvoiceDebts(tenant, customerId) {
  return tenant.portfolio.receivables.filter((entry) => entry.customerId === customerId && entry.balanceCop > 0).map(invoiceDebt).toSorted(byIssueThenId);
}

// The customer's open imported documents, under any of its ids, oldest first.
export function openLegacyDebts(tenant, customerId) {
  const ids = sameCustomerIds(tenant, customerId);
  return tenant.legacy.receivables.map(legacyDebt).filter((debt) => ids.has(debt.customerId) && debt.balanceCop > 0).toSorted(byIssueThenId);
}

// Any receivable of the tenant, open or not, by id.
export function debtById(tenant, receivableId) {
  const invoice = tenant.portfolio.receivables.find((entry) => entry.id === receivableId);
  if (invoice) return invoiceDebt(invoice);
  const row = tenant.legacy.receivables.find((entry) => entry.id === receivableId);
  return row ? legacyDebt(row) : undefined;
}

// All the customer still owes, invoices and imported documents.
export function openBalanceOf(tenant, customerId) {
  const ids = sameCustomerIds(tenant, customerId);
  const invoices = [...ids].flatMap((id) => openInvoiceDebts(tenant, id));
  return [...invoices, ...openLegacyDebts(tenant, customerId)].reduce((sum, debt) => sum + debt.balanceCop, 0);
}

// Days from the due date to the Bogota date of receipt (negative: before), or undefined without a due date.
export function daysFromDue(receivedAt, dueAt) {
  if (!isCalendarDate(dueAt)) return undefined;
  return Math.round((Date.parse(`${bogotaDate(new Date(receivedAt))}T12:00:00Z`) - Date.parse(`${dueAt}T12:00:00Z`)) / dayMs);
}

export function timingOf(receivedAt, dueAt) {
  const days = daysFromDue(receivedAt, dueAt);
  if (days === undefined) return undefined;
  if (days < 0) return 'early';
  return days === 0 ? 'on_time' : 'late';
}
