import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { daysFromDue, debtById } from './portfolioDebts.mjs';
import { statusOf } from './receivables.mjs';

// GET /v1/portfolio: the receivables as of today, the payments newest first,
// how each customer pays and the figures of the whole portfolio, all computed
// from what the tenant holds at the moment of the read.

const sum = (list, amountOf) => list.reduce((total, entry) => total + amountOf(entry), 0);
const timings = ['early', 'on_time', 'late'];

// Due date first (none last), then issue date: the most urgent first.
function byUrgency(a, b) {
  if (a.dueAt !== b.dueAt) {
    if (!a.dueAt || !b.dueAt) return a.dueAt ? -1 : 1;
    return a.dueAt < b.dueAt ? -1 : 1;
  }
  return Date.parse(a.issuedAt) - Date.parse(b.issuedAt) || a.id.localeCompare(b.id);
}

const standing = (payments) => payments.filter((payment) => payment.status !== 'voided');

// The timed allocations of payments, each with its distance to the due date.
function timedAllocations(tenant, payments) {
  return payments.flatMap((payment) =>
    payment.allocations
      .filter((allocation) => timings.includes(allocation.timing))
      .map((allocation) => ({ timing: allocation.timing, days: daysFromDue(payment.receivedAt, debtById(tenant, allocation.receivableId)?.dueAt) ?? 0 })),
  );
}

// The most frequent timing; a tie counts as the later one, the one that needs more attention.
function usualTiming(counts) {
  const [best] = timings.toReversed().toSorted((a, b) => counts[b] - counts[a]);
  return counts[best] > 0 ? best : 'none';
}

function behaviourOf(tenant, customerId, payments) {
  const timed = timedAllocations(tenant, payments);
  const counts = Object.fromEntries(timings.map((timing) => [timing, timed.filter((entry) => entry.timing === timing).length]));
  return {
    customerId,
    paymentCount: payments.length,
    totalPaidCop: sum(payments, (payment) => payment.amountCop),
    earlyCount: counts.early,
    onTimeCount: counts.on_time,
    lateCount: counts.late,
    averageDaysFromDueDate: timed.length ? Math.round(sum(timed, (entry) => entry.days) / timed.length) : 0,
    status: usualTiming(counts),
  };
}

function behavioursOf(tenant, payments) {
  const byCustomer = new Map();
  for (const payment of payments) byCustomer.set(payment.customerId, [...(byCustomer.get(payment.customerId) ?? []), payment]);
  return [...byCustomer].map(([customerId, list]) => behaviourOf(tenant, customerId, list));
}

function summaryOf(tenant, receivables, payments) {
  const open = receivables.filter((entry) => entry.status !== 'paid');
  const overdue = open.filter((entry) => entry.status === 'overdue');
  const timed = timedAllocations(tenant, payments);
  const onTime = timed.filter((entry) => entry.timing !== 'late').length;
  return {
    totalBalanceCop: sum(open, (entry) => entry.balanceCop),
    customerCount: new Set(open.map((entry) => entry.customerId)).size,
    dueSoonCop: sum(open.filter((entry) => entry.status === 'due_soon'), (entry) => entry.balanceCop),
    overdueCop: sum(overdue, (entry) => entry.balanceCop),
    overdueCustomerCount: new Set(overdue.map((entry) => entry.customerId)).size,
    totalCollectedCop: sum(payments, (payment) => payment.amountCop),
    paymentCount: payments.length,
    ...(timed.length ? { onTimePaymentPercent: Math.round((onTime * 100) / timed.length) } : {}),
  };
}

export function portfolioView(tenant, now = new Date()) {
  const today = bogotaDate(now);
  const receivables = tenant.portfolio.receivables.map((entry) => ({ ...entry, status: statusOf(entry, today) })).toSorted(byUrgency);
  const counted = standing(tenant.portfolio.payments);
  const credit = tenant.commercial.creditSettings;
  return structuredClone({
    receivables,
    // Newest first; payments of the same instant newest recorded first.
    payments: tenant.portfolio.payments.toReversed().sort((a, b) => b.receivedAt.localeCompare(a.receivedAt)),
    customerPaymentBehaviors: behavioursOf(tenant, counted),
    summary: summaryOf(tenant, receivables, counted),
    creditSettings: { enabled: credit?.enabled === true, paymentMethodId: credit?.paymentMethodId ?? '' },
  });
}
