// The board's working list of open invoices, its filters, groups and the figures worked out here.
import type { SupplierPayable } from './payableRecords';
import { daysUntilDue, payableUrgency, type PayableUrgency } from './payableUrgency';

export interface WorkingPayable {
  payable: SupplierPayable;
  urgency: PayableUrgency;
  daysUntilDue: number;
}

export type PayablesFilter = 'all' | 'overdue' | 'soon';

export interface PayablesGroup {
  urgency: PayableUrgency;
  items: WorkingPayable[];
  balanceCop: number;
}

const urgencyOrder: readonly PayableUrgency[] = ['overdue', 'soon', 'later'];

function compareText(left: string, right: string): number {
  if (left === right) return 0;
  return left < right ? -1 : 1;
}

/** The invoices still owed, most urgent first, then by due date and purchase number. */
export function workingPayables(payables: readonly SupplierPayable[], today: string): WorkingPayable[] {
  return payables
    .filter((payable) => payable.balanceCop > 0)
    .map((payable) => ({ payable, urgency: payableUrgency(payable, today), daysUntilDue: daysUntilDue(payable.dueAt, today) }))
    .sort(
      (left, right) =>
        urgencyOrder.indexOf(left.urgency) - urgencyOrder.indexOf(right.urgency) ||
        compareText(left.payable.dueAt, right.payable.dueAt) ||
        compareText(left.payable.purchaseNumber, right.payable.purchaseNumber),
    );
}

const balanceOf = (items: readonly WorkingPayable[]) => items.reduce((sum, item) => sum + item.payable.balanceCop, 0);

export function filterCounts(items: readonly WorkingPayable[]): Record<PayablesFilter, number> {
  return {
    all: items.length,
    overdue: items.filter((item) => item.urgency === 'overdue').length,
    soon: items.filter((item) => item.urgency === 'soon').length,
  };
}

/** What is due within the week: the balances of the "soon" invoices. */
export function dueThisWeekCop(items: readonly WorkingPayable[]): number {
  return balanceOf(items.filter((item) => item.urgency === 'soon'));
}

const groupsOfFilter: Record<PayablesFilter, readonly PayableUrgency[]> = { all: urgencyOrder, overdue: ['overdue'], soon: ['soon'] };

/** The groups a filter shows; an empty group is left out. */
export function payablesGroups(items: readonly WorkingPayable[], filter: PayablesFilter): PayablesGroup[] {
  return groupsOfFilter[filter]
    .map((urgency) => {
      const members = items.filter((item) => item.urgency === urgency);
      return { urgency, items: members, balanceCop: balanceOf(members) };
    })
    .filter((group) => group.items.length > 0);
}

/** The part of the invoice already paid, as a bar width in percent. */
export function paidPercent(payable: Pick<SupplierPayable, 'paidCop' | 'originalCop'>): number {
  return payable.originalCop === 0 ? 0 : Math.min(100, (payable.paidCop / payable.originalCop) * 100);
}
