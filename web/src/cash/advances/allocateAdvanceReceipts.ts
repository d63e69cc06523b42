import type { AdvanceLedgerMovement, AdvanceReceiptAllocation } from './advanceLedgerRecords';
import { advanceRequestTexts } from './advancePageTexts';

interface CustomerReceipts {
  allocations: AdvanceReceiptAllocation[];
  /** The oldest allocation with something left; availability only shrinks, so it only moves on. */
  firstAvailable: number;
}

function instantOf(movement: AdvanceLedgerMovement): number {
  const instant = Date.parse(movement.createdAt);
  return Number.isNaN(instant) ? 0 : instant;
}

function compareKeys(aInstant: number, aId: string, bInstant: number, bId: string): number {
  return aInstant - bInstant || (aId < bId ? -1 : aId > bId ? 1 : 0);
}

/** The ledger's order: by creation, then by id compared as plain text, so two of one instant keep one order. */
export function compareLedgerOrder(a: AdvanceLedgerMovement, b: AdvanceLedgerMovement): number {
  return compareKeys(instantOf(a), a.id, instantOf(b), b.id);
}

// Reads each instant once, and leaves a ledger that is already in order (as it is read) as it
// is: the cash card orders the tenant's whole ledger on every load.
function ledgerOrder(movements: readonly AdvanceLedgerMovement[]): readonly AdvanceLedgerMovement[] {
  const instants = movements.map(instantOf);
  const ordered = instants.every((instant, at) => at === 0 || compareKeys(instants[at - 1], movements[at - 1].id, instant, movements[at].id) <= 0);
  if (ordered) return movements;
  const positions = instants.map((_, at) => at);
  positions.sort((a, b) => compareKeys(instants[a], movements[a].id, instants[b], movements[b].id));
  return positions.map((at) => movements[at]);
}

function charge(receipts: CustomerReceipts | undefined, movement: AdvanceLedgerMovement): void {
  const reversed = Boolean(movement.reversedAt);
  let remaining = movement.amountCop;
  const allocations = receipts?.allocations ?? [];
  // A reversed use moves no balance, so it is listed from the very oldest receipt.
  let at = reversed ? 0 : (receipts?.firstAvailable ?? 0);
  for (; remaining > 0 && at < allocations.length; at += 1) {
    const allocation = allocations[at];
    const take = Math.min(remaining, reversed ? allocation.movement.amountCop : allocation.availableCop);
    if (take <= 0) continue;
    if (!reversed) {
      allocation.availableCop -= take;
      if (movement.kind === 'refunded') allocation.refundedCop += take;
      else allocation.appliedCop += take;
    }
    allocation.applications.push({ movement, amountCop: take });
    remaining -= take;
  }
  if (remaining > 0) throw new Error(advanceRequestTexts.notReconciled);
  if (receipts && !reversed) {
    while (receipts.firstAvailable < allocations.length && allocations[receipts.firstAvailable].availableCop <= 0) receipts.firstAvailable += 1;
  }
}

/**
 * Explains each received advance: the customer's uses and refunds are charged to their receipts
 * from the oldest. The balance is the customer's as a whole; this split only shows where it went.
 * Fails when the movements take more than the customer ever received.
 */
export function allocateAdvanceReceipts(movements: readonly AdvanceLedgerMovement[]): AdvanceReceiptAllocation[] {
  const ordered = ledgerOrder(movements);
  const allocations: AdvanceReceiptAllocation[] = [];
  const byCustomer = new Map<string, CustomerReceipts>();
  for (const movement of ordered) {
    if (movement.kind !== 'received') continue;
    const allocation: AdvanceReceiptAllocation = { movement, appliedCop: 0, refundedCop: 0, availableCop: movement.amountCop, applications: [] };
    allocations.push(allocation);
    const receipts = byCustomer.get(movement.customerId);
    if (receipts) receipts.allocations.push(allocation);
    else byCustomer.set(movement.customerId, { allocations: [allocation], firstAvailable: 0 });
  }
  for (const movement of ordered) {
    if (movement.kind !== 'received') charge(byCustomer.get(movement.customerId), movement);
  }
  return allocations;
}
