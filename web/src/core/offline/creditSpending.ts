import { bogotaDate } from '../dates/bogotaDate';
import { isValidIsoDate } from '../dates/isValidIsoDate';
import type { Receivable } from '../records/receivableRecord';
import type { CreditSettings } from '../records/settingsRecords';
import { syncTexts } from '../sync/syncTexts';
import type { CachedCustomer } from './customerBalance';
import { openReceivablesOf, type CachedPortfolio } from './portfolioSpending';

// The tenant's credit rules hold for a credit sale queued offline as the server will hold them
// when it is pushed: no overdue invoice when the tenant blocks them, and fewer pending credit
// invoices than its limit. The sale screen does not count them itself, so without this check
// the goods would leave and the sale turn into a conflict.

const dayMs = 24 * 60 * 60 * 1000;

/** Why the rules refuse the customer another credit sale, or null when they allow it. */
export function creditRefusal(
  portfolio: CachedPortfolio | null,
  customer: CachedCustomer | undefined,
  settings: CreditSettings,
  today: string,
): string | null {
  if (!settings.blockOverdueSales && !settings.limitActiveCreditSales) return null;
  // Without the invoices nothing can be counted; a customer who owes nothing has none.
  if (!portfolio) return (customer?.outstandingBalanceCop ?? 0) > 0 ? syncTexts.creditNeedsConnection : null;
  const open = customer ? openReceivablesOf(portfolio.receivables, customer.id) : [];
  if (settings.blockOverdueSales && open.some((receivable) => isValidIsoDate(receivable.dueAt) && receivable.dueAt < today)) {
    return syncTexts.creditOverdue;
  }
  if (settings.limitActiveCreditSales && open.length >= settings.maxActiveCreditSales) return syncTexts.creditLimitReached(open.length);
  return null;
}

export interface QueuedCredit {
  operationId: string;
  queuedAt: string;
  customerId: string;
  customer: CachedCustomer | undefined;
  creditCop: number;
  settings: CreditSettings;
}

/** The invoice a queued credit sale will leave in the portfolio, due the credit term after it was queued; numbered by the server. */
export function queuedCreditReceivable({ operationId, queuedAt, customerId, customer, creditCop, settings }: QueuedCredit): Receivable {
  return {
    id: operationId,
    saleId: operationId,
    saleNumber: syncTexts.queuedSaleNumber,
    customerId,
    customerName: customer?.name ?? '',
    customerDocumentNumber: customer?.documentNumber ?? '',
    issuedAt: queuedAt,
    dueAt: bogotaDate(new Date(Date.parse(queuedAt) + settings.termDays * dayMs)),
    installmentCount: settings.paymentPlan === 'installments' ? settings.installmentCount : 1,
    principalCop: creditCop,
    interestCop: 0,
    totalDueCop: creditCop,
    paidCop: 0,
    balanceCop: creditCop,
    status: 'current',
  };
}
