import { bogotaDate } from '../../../../core/dates/bogotaDate';
import type { Receivable } from '../../../receivableRecord';
import { receivableStatus } from '../../../receivableStatus';
import type { CustomerPaymentBehavior, Portfolio } from '../../portfolioRecords';

/**
 * The portfolio's payment behaviours by customer. Imported payments carry no timing, so for the
 * legacy-data tenant a behaviour without any timed payment says nothing about punctuality.
 */
export function rankingBehaviors(portfolio: Portfolio | null | undefined, legacyTenant: boolean): Map<string, CustomerPaymentBehavior> {
  const behaviors = new Map<string, CustomerPaymentBehavior>();
  for (const behavior of portfolio?.customerPaymentBehaviors ?? []) {
    if (legacyTenant && behavior.earlyCount + behavior.onTimeCount + behavior.lateCount <= 0) continue;
    behaviors.set(behavior.customerId, behavior);
  }
  return behaviors;
}

/** Customers owing a receivable past its due date today; the stored status may be stale. */
export function overdueCustomerIds(receivables: readonly Receivable[], today: string = bogotaDate()): Set<string> {
  const overdue = new Set<string>();
  for (const receivable of receivables) {
    if (receivableStatus(receivable, today) === 'overdue') overdue.add(receivable.customerId);
  }
  return overdue;
}
