import type { Receivable } from '../../receivableRecord';
import type { LegacyAllocationRow, PaymentAllocation, Portfolio, PortfolioPayment } from '../portfolioRecords';
import { isOpenReceivable, urgencyFigures } from './portfolioSummary';

// A later item with the key of an earlier one takes its value but keeps its place.
function uniqueBy<T>(items: readonly T[], keyOf: (item: T) => string): T[] {
  const byKey = new Map<string, T>();
  for (const item of items) byKey.set(keyOf(item), item);
  return [...byKey.values()];
}

function legacyAllocationsByPayment(legacyReceivables: readonly Receivable[], rows: readonly LegacyAllocationRow[]) {
  const legacyById = new Map(legacyReceivables.map((receivable) => [receivable.id, receivable]));
  const byPayment = new Map<string, PaymentAllocation[]>();
  for (const row of rows) {
    const receivable = legacyById.get(row.receivable_id);
    if (!receivable) continue;
    const allocation: PaymentAllocation = { amountCop: row.amount_cop, receivableId: row.receivable_id, saleId: '', saleNumber: receivable.saleNumber };
    const list = byPayment.get(row.payment_id);
    if (list) list.push(allocation);
    else byPayment.set(row.payment_id, [allocation]);
  }
  return byPayment;
}

// Legacy payments carry no timing, so a percentage the server drew from its own payments alone
// would misstate how punctual the customers are.
function hasTimedBehaviour(portfolio: Portfolio): boolean {
  return (portfolio.customerPaymentBehaviors ?? []).some((behavior) => behavior.earlyCount + behavior.onTimeCount + behavior.lateCount > 0);
}

/**
 * The portfolio with the imported documents and their payment allocations merged in, and the
 * figures of what is open recomputed here (the server does not know the imported debt).
 */
export function mergeLegacyPortfolio(
  portfolio: Portfolio | null | undefined,
  legacyReceivables: readonly Receivable[],
  allocations: readonly LegacyAllocationRow[],
): Portfolio | null {
  if (!portfolio) return null;
  const receivables = uniqueBy([...legacyReceivables, ...portfolio.receivables], (receivable) => receivable.id);
  const open = receivables.filter(isOpenReceivable);
  const legacyAllocations = legacyAllocationsByPayment(legacyReceivables, allocations);
  const payments = (portfolio.payments ?? []).map((payment): PortfolioPayment => {
    const legacy = legacyAllocations.get(payment.id);
    if (!legacy) return payment;
    return { ...payment, allocations: uniqueBy([...legacy, ...(payment.allocations ?? [])], (allocation) => allocation.receivableId) };
  });
  const summary = {
    ...portfolio.summary,
    ...urgencyFigures(open),
    customerCount: new Set(open.map((receivable) => receivable.customerId)).size,
    totalBalanceCop: open.reduce((total, receivable) => total + receivable.balanceCop, 0),
  };
  if (allocations.length > 0 && !hasTimedBehaviour(portfolio)) summary.onTimePaymentPercent = undefined;
  return { ...portfolio, receivables, payments, summary };
}
