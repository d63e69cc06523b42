import type { Receivable } from '../../receivableRecord';

/** Still owed: not settled and with a balance left. */
export function isOpenReceivable(receivable: Pick<Receivable, 'status' | 'balanceCop'>): boolean {
  return receivable.status !== 'paid' && receivable.balanceCop > 0;
}

/** The customer's receivables that a payment can go to. */
export function openReceivablesOf(receivables: readonly Receivable[], customerId: string): Receivable[] {
  return receivables.filter((receivable) => receivable.customerId === customerId && isOpenReceivable(receivable));
}

/** The urgency figures over the given receivables: what is overdue or due soon, and who is late. */
export function urgencyFigures(receivables: readonly Receivable[]) {
  let dueSoonCop = 0;
  let overdueCop = 0;
  const overdueCustomers = new Set<string>();
  for (const receivable of receivables) {
    if (receivable.status === 'due_soon') dueSoonCop += receivable.balanceCop;
    if (receivable.status === 'overdue') {
      overdueCop += receivable.balanceCop;
      overdueCustomers.add(receivable.customerId);
    }
  }
  return { dueSoonCop, overdueCop, overdueCustomerCount: overdueCustomers.size };
}
