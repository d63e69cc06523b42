import { randomUUID } from 'node:crypto';
import { bogotaDate, bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';

// The credit invoices of the portfolio: the fixture dates them in days from
// the moment of seeding, so a demo invoice stays overdue or due soon however
// old the fixture gets.

const defaultTermDays = 30;

// The urgency of a receivable on a Bogota business date: due today or within a week is "due_soon".
export function statusOf(receivable, today) {
  if (receivable.balanceCop <= 0) return 'paid';
  if (!isCalendarDate(receivable.dueAt)) return 'current';
  if (receivable.dueAt < today) return 'overdue';
  return receivable.dueAt <= bogotaDateDaysBefore(new Date(`${today}T12:00:00Z`), -7) ? 'due_soon' : 'current';
}

// fixture receivable: the record without dates or customer names, plus issuedDaysAgo and dueInDays.
export function seedReceivables(fixtureReceivables, customers, now) {
  const today = bogotaDate(now);
  return (fixtureReceivables ?? []).map(({ issuedDaysAgo, dueInDays, ...seed }) => {
    const customer = customers.find((entry) => entry.id === seed.customerId);
    const receivable = {
      ...seed,
      customerName: customer?.name ?? '',
      customerDocumentNumber: customer?.documentNumber ?? '',
      issuedAt: `${bogotaDateDaysBefore(now, issuedDaysAgo ?? 0)}T15:00:00.000Z`,
      dueAt: bogotaDateDaysBefore(now, -(dueInDays ?? 0)),
    };
    return { ...receivable, status: statusOf(receivable, today) };
  });
}

const openOf = (tenant, customerId) => tenant.portfolio.receivables.filter((entry) => entry.customerId === customerId && entry.balanceCop > 0);

export const pendingCreditCount = (tenant, customerId) => openOf(tenant, customerId).length;

export function hasOverdueCredit(tenant, customerId, now) {
  const today = bogotaDate(now);
  return openOf(tenant, customerId).some((entry) => entry.dueAt < today);
}

// The receivable a credit sale leaves in the portfolio, due the credit term later.
export function creditReceivable(sale, customer, settings, now) {
  const principalCop = sale.creditPrincipalCop;
  const receivable = {
    id: randomUUID(),
    saleId: sale.id,
    saleNumber: sale.number,
    customerId: customer.id,
    customerName: customer.name,
    customerDocumentNumber: customer.documentNumber ?? '',
    issuedAt: sale.soldAt,
    dueAt: bogotaDateDaysBefore(now, -(settings.termDays ?? defaultTermDays)),
    installmentCount: settings.paymentPlan === 'installments' ? settings.installmentCount : 1,
    principalCop,
    interestCop: 0,
    totalDueCop: principalCop,
    paidCop: 0,
    balanceCop: principalCop,
  };
  return { ...receivable, status: statusOf(receivable, bogotaDate(now)) };
}
