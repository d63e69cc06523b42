// The monthly sales goal: a number the operator keeps on this device, never sent anywhere.
import { historyTexts } from './historyTexts';
import { monthEndDate } from './historyDates';

const texts = historyTexts.goal;

export function cashGoalKey(tenantId: string, branchId: string, date: string): string {
  return `tendral:cash-summary-goal:${tenantId}:${branchId}:${date.slice(0, 7)}`;
}

/** The goal in pesos from the text typed: 0 when it is not a number, never negative. */
export function goalCopFromText(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) ? Math.max(0, value) : 0;
}

/** Days still ahead to sell in a month: none for a past month, all of them for a future one. */
function daysLeftInMonth(month: string, today: string): number {
  const daysInMonth = Number(monthEndDate(month).slice(8));
  const currentMonth = today.slice(0, 7);
  if (month.slice(0, 7) < currentMonth) return 0;
  if (month.slice(0, 7) > currentMonth) return daysInMonth;
  return Math.max(0, daysInMonth - Number(today.slice(8, 10)));
}

export interface GoalProgress {
  /** 0 to 100, as the progress bar shows it. */
  progress: number;
  missingCop: number;
  text: string;
}

export function goalProgress(netCop: number, goalCop: number, month: string, today: string): GoalProgress {
  const progress = goalCop > 0 ? Math.max(0, Math.min(100, (netCop / goalCop) * 100)) : 0;
  const missingCop = Math.max(0, goalCop - netCop);
  const daysLeft = daysLeftInMonth(month, today);
  let text: string;
  if (missingCop === 0) text = texts.reached;
  else if (daysLeft > 0) text = texts.perDay(daysLeft, Math.ceil(missingCop / daysLeft));
  else text = texts.monthOver;
  return { progress, missingCop, text };
}

/** The stored goal text; an unreadable store gives no goal. */
export function readGoalText(key: string): string {
  try {
    return window.localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

/** Keeps the typed goal; a store that refuses it leaves the goal unsaved, as the view says nothing. */
export function storeGoalText(key: string, text: string): void {
  try {
    window.localStorage.setItem(key, text);
  } catch {
    // The goal is only a guide for this device; losing it must not interrupt the operator.
  }
}
