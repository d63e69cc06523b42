import type { CustomerPaymentBehavior } from '../../portfolioRecords';
import { rankingTexts } from './rankingTexts';

const goodScore = 70;

/** Where the customer stands with the receivables, in a few words next to its score. */
export function customerStanding(score: number | undefined, behavior: CustomerPaymentBehavior | undefined, overdue: boolean): string {
  if (overdue) return rankingTexts.standingOverdue;
  if (!behavior || behavior.paymentCount === 0) return rankingTexts.standingNoHistory;
  if (behavior.status === 'late') return rankingTexts.standingLate;
  return (score ?? 0) >= goodScore ? rankingTexts.standingGood : rankingTexts.standingWatch;
}

/** What the seller may do given how the customer pays. */
export function paymentBehaviorAdvice(behavior: CustomerPaymentBehavior | undefined): string {
  switch (behavior?.status) {
    case 'early':
      return rankingTexts.adviceEarly(Math.abs(behavior.averageDaysFromDueDate));
    case 'on_time':
      return rankingTexts.adviceOnTime;
    case 'late':
      return rankingTexts.adviceLate(behavior.averageDaysFromDueDate);
    default:
      return rankingTexts.adviceUnknown;
  }
}
