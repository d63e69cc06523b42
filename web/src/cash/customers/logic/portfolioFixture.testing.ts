// Small portfolios for the tests of the portfolio rules.
import type { Receivable } from '../../receivableRecord';
import type { Portfolio, PortfolioPayment } from '../portfolioRecords';

export function receivable(id: string, extra: Partial<Receivable> = {}): Receivable {
  return {
    id,
    saleId: `sale-${id}`,
    saleNumber: `R-${id}`,
    customerId: 'customer-lucia',
    customerName: 'Lucía Restrepo',
    customerDocumentNumber: '1020304050',
    issuedAt: '2024-05-01T15:00:00Z',
    dueAt: '2024-06-01',
    installmentCount: 1,
    principalCop: 10_000,
    interestCop: 0,
    totalDueCop: 10_000,
    paidCop: 0,
    balanceCop: 10_000,
    status: 'current',
    ...extra,
  };
}

/** An imported document of the legacy data: no sale behind it. */
export function legacyReceivable(id: string, extra: Partial<Receivable> = {}): Receivable {
  return receivable(id, { saleId: '', saleNumber: `FV-${id}`, dueAt: '', ...extra });
}

export function payment(id: string, extra: Partial<PortfolioPayment> = {}): PortfolioPayment {
  return {
    id,
    receiptNumber: `RC-${id}`,
    receivedAt: '2024-05-02T15:00:00Z',
    customerId: 'customer-lucia',
    customerName: 'Lucía Restrepo',
    customerDocumentNumber: '1020304050',
    branchName: 'Sede Centro',
    paymentMethodId: 'pm-efectivo',
    paymentMethodName: 'Efectivo',
    amountCop: 5_000,
    allocations: [],
    ...extra,
  };
}

export function portfolioOf(receivables: Receivable[], extra: Partial<Portfolio> = {}): Portfolio {
  return {
    receivables,
    payments: [],
    customerPaymentBehaviors: [],
    // The server's figures, deliberately wrong where the client recomputes them.
    summary: { totalBalanceCop: 1, customerCount: 99, dueSoonCop: 1, overdueCop: 1, overdueCustomerCount: 99, totalCollectedCop: 5_000, paymentCount: 1, onTimePaymentPercent: 80 },
    creditSettings: { enabled: true, paymentMethodId: 'pm-credito' },
    ...extra,
  };
}
