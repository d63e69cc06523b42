import type { Receivable } from '../records/receivableRecord';
import { syncTexts } from '../sync/syncTexts';

// What offline writes do to the cached portfolio, as the server will do it once they are pushed:
// a payment over all of a customer's invoices is spread oldest first (issue time, then id), and a
// credit sale adds an invoice. The portfolio page recomputes its summary from the receivables, so
// the summary stays as the server gave it.

export interface CachedPortfolio {
  receivables: Receivable[];
}

const byIssueThenId = (a: Receivable, b: Receivable) => Date.parse(a.issuedAt) - Date.parse(b.issuedAt) || a.id.localeCompare(b.id);

/** The customer's receivables with a balance, oldest first. */
export function openReceivablesOf(receivables: readonly Receivable[], customerId: string): Receivable[] {
  return receivables.filter((receivable) => receivable.customerId === customerId && receivable.balanceCop > 0).sort(byIssueThenId);
}

/** The portfolio with the payment spread over the customer's open invoices; one above what they owe is refused. */
export function withPaymentSpread<P extends CachedPortfolio>(portfolio: P, customerId: string, amountCop: number): P {
  const open = openReceivablesOf(portfolio.receivables, customerId);
  const owedCop = open.reduce((sum, receivable) => sum + receivable.balanceCop, 0);
  if (amountCop > owedCop) throw new Error(syncTexts.paymentExceedsBalance);
  const applied = new Map<string, number>();
  let remaining = amountCop;
  for (const receivable of open) {
    if (remaining === 0) break;
    const part = Math.min(receivable.balanceCop, remaining);
    applied.set(receivable.id, part);
    remaining -= part;
  }
  const receivables = portfolio.receivables.map((receivable): Receivable => {
    const part = applied.get(receivable.id);
    if (part === undefined) return receivable;
    const balanceCop = receivable.balanceCop - part;
    return { ...receivable, paidCop: receivable.paidCop + part, balanceCop, status: balanceCop === 0 ? 'paid' : receivable.status };
  });
  return { ...portfolio, receivables };
}

export function withReceivableAdded<P extends CachedPortfolio>(portfolio: P, receivable: Receivable): P {
  return { ...portfolio, receivables: [...portfolio.receivables, receivable] };
}
