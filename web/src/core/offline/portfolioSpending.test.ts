// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Receivable } from '../records/receivableRecord';
import { withPaymentSpread, type CachedPortfolio } from './portfolioSpending';

function receivable(id: string, customerId: string, issuedAt: string, balanceCop: number): Receivable {
  return {
    id,
    saleId: `sale-${id}`,
    saleNumber: id,
    customerId,
    customerName: customerId,
    customerDocumentNumber: '',
    issuedAt,
    dueAt: '2026-03-01',
    installmentCount: 1,
    principalCop: balanceCop,
    interestCop: 0,
    totalDueCop: balanceCop,
    paidCop: 0,
    balanceCop,
    status: 'overdue',
  };
}

// Listed newest first, as the server lists by urgency: the spread must still go oldest first,
// and two invoices of the same instant by id.
const portfolio: CachedPortfolio = {
  receivables: [
    receivable('R-3', 'lucia', '2026-02-10T15:00:00Z', 50_000),
    receivable('R-2b', 'lucia', '2026-01-20T15:00:00Z', 10_000),
    receivable('R-2a', 'lucia', '2026-01-20T15:00:00Z', 20_000),
    receivable('R-1', 'lucia', '2026-01-05T15:00:00Z', 100_000),
    receivable('R-9', 'andres', '2025-12-01T15:00:00Z', 60_000),
  ],
};

const exceeds = 'El abono supera el saldo de las facturas elegidas.';

/** The balances after each payment in turn, by receivable id; a refused payment leaves them and records its text. */
function afterPayments(payments: number[]) {
  let current = portfolio;
  const refusals: string[] = [];
  for (const amountCop of payments) {
    try {
      current = withPaymentSpread(current, 'lucia', amountCop);
    } catch (refusal) {
      refusals.push((refusal as Error).message);
    }
  }
  const balances = Object.fromEntries(current.receivables.map((entry) => [entry.id, entry.balanceCop]));
  const paid = current.receivables.filter((entry) => entry.status === 'paid').map((entry) => entry.id);
  return { balances, paid, refusals };
}

describe('a payment queued offline over all of a customer’s invoices', () => {
  it.each([
    {
      name: 'spreads over several invoices oldest first',
      payments: [125_000],
      balances: { 'R-1': 0, 'R-2a': 0, 'R-2b': 5_000, 'R-3': 50_000 },
      paid: ['R-2a', 'R-1'],
      refusals: [],
    },
    {
      name: 'pays everything off exactly',
      payments: [180_000],
      balances: { 'R-1': 0, 'R-2a': 0, 'R-2b': 0, 'R-3': 0 },
      paid: ['R-3', 'R-2b', 'R-2a', 'R-1'],
      refusals: [],
    },
    {
      name: 'is refused above what is owed and changes nothing',
      payments: [180_001],
      balances: { 'R-1': 100_000, 'R-2a': 20_000, 'R-2b': 10_000, 'R-3': 50_000 },
      paid: [],
      refusals: [exceeds],
    },
    {
      name: 'leaves a second payment only what the first did not cover',
      payments: [150_000, 150_000, 30_000],
      balances: { 'R-1': 0, 'R-2a': 0, 'R-2b': 0, 'R-3': 0 },
      paid: ['R-3', 'R-2b', 'R-2a', 'R-1'],
      refusals: [exceeds],
    },
  ])('$name', ({ payments, balances, paid, refusals }) => {
    const after = afterPayments(payments);
    expect(after.balances).toEqual({ ...balances, 'R-9': 60_000 });
    expect(after.paid).toEqual(paid);
    expect(after.refusals).toEqual(refusals);
  });

  it('counts what it applied as paid on each invoice', () => {
    const [r3, r2b, r2a, r1] = withPaymentSpread(portfolio, 'lucia', 125_000).receivables;
    expect([r1, r2a, r2b, r3].map((entry) => [entry!.paidCop, entry!.status])).toEqual([
      [100_000, 'paid'],
      [20_000, 'paid'],
      [5_000, 'overdue'],
      [0, 'overdue'],
    ]);
  });
});
