import type { Customer } from '../../../customerRecord';
import type { CustomerPaymentBehavior } from '../../portfolioRecords';
import { isGenericCustomer } from './isGenericCustomer';
import { rankingTexts } from './rankingTexts';

const dayMs = 86_400_000;
const comeBackDays = 30;
const starScore = 70;
const byName = new Intl.Collator('es');

export interface RankedCustomer {
  customer: Customer;
  /** 0-100; absent for the generic customer. */
  score?: number;
  /** 1-based place; absent for the generic customer. */
  position?: number;
  action: string;
  overdue: boolean;
  paymentBehavior?: CustomerPaymentBehavior;
  isGeneric: boolean;
}

/** Whole days since the last purchase (never negative); undefined when it never bought. */
export function daysSincePurchase(lastPurchaseAt: string | undefined, now: number = Date.now()): number | undefined {
  if (!lastPurchaseAt) return undefined;
  const at = new Date(lastPurchaseAt).getTime();
  if (Number.isNaN(at)) return undefined;
  return Math.max(0, Math.floor((now - at) / dayMs));
}

function recencyFactor(days: number | undefined): number {
  if (days === undefined) return 0;
  if (days <= 15) return 1;
  if (days <= 30) return 0.8;
  if (days <= 60) return 0.5;
  if (days <= 90) return 0.25;
  return 0.1;
}

function paymentFactor(behavior: CustomerPaymentBehavior | undefined): number {
  if (!behavior) return 0.65;
  if (behavior.status === 'early') return 1;
  if (behavior.status === 'on_time') return 0.85;
  return 0.2;
}

function nextAction(customer: Customer, score: number, days: number | undefined, overdue: boolean, behavior: CustomerPaymentBehavior | undefined): string {
  if (overdue) return rankingTexts.actionOverdue;
  if (behavior?.status === 'late') return rankingTexts.actionLate;
  if (customer.outstandingBalanceCop > 0) return rankingTexts.actionBalance;
  if (customer.purchaseCount === 0) return rankingTexts.actionFirstPurchase;
  if (days !== undefined && days >= comeBackDays) return rankingTexts.actionComeBack;
  if (score >= starScore) return rankingTexts.actionStar;
  return rankingTexts.actionFavourite;
}

function byValue(first: Customer, second: Customer): number {
  return second.totalPurchasesCop - first.totalPurchasesCop || second.purchaseCount - first.purchaseCount || byName.compare(first.name, second.name);
}

/**
 * The customers ordered by what they bought, each with a score and one suggestion for the seller;
 * the generic customer follows unranked. The score informs but does not order: a loyal big buyer
 * stays on top even while paying late.
 */
export function rankCustomers(
  customers: readonly Customer[],
  behaviors: ReadonlyMap<string, CustomerPaymentBehavior>,
  overdue: ReadonlySet<string>,
  now: number = Date.now(),
): RankedCustomer[] {
  const generic = customers.filter(isGenericCustomer);
  const known = customers.filter((customer) => !isGenericCustomer(customer));
  let maxTotal = 1;
  let maxCount = 1;
  for (const customer of known) {
    maxTotal = Math.max(maxTotal, customer.totalPurchasesCop);
    maxCount = Math.max(maxCount, customer.purchaseCount);
  }
  const ranked = [...known].sort(byValue).map((customer, index): RankedCustomer => {
    const behavior = behaviors.get(customer.id);
    const days = daysSincePurchase(customer.lastPurchaseAt, now);
    const weighted =
      (customer.totalPurchasesCop / maxTotal) * 0.45 + (customer.purchaseCount / maxCount) * 0.25 + recencyFactor(days) * 0.2 + paymentFactor(behavior) * 0.1;
    // Rounded on a fixed scale first so that 6.5 computed as 6.4999… still rounds up.
    const score = Math.round(Math.round(weighted * 1e6) / 1e4);
    const isOverdue = overdue.has(customer.id);
    return {
      customer,
      score,
      position: index + 1,
      action: nextAction(customer, score, days, isOverdue, behavior),
      overdue: isOverdue,
      paymentBehavior: behavior,
      isGeneric: false,
    };
  });
  const unranked = generic.map(
    (customer): RankedCustomer => ({ customer, action: rankingTexts.actionGeneric, overdue: false, paymentBehavior: behaviors.get(customer.id), isGeneric: true }),
  );
  return [...ranked, ...unranked];
}
