// The branches each operator may consult in the sales reports, as {userId, branchId} pairs.
import type { BranchPair, ReportPermissions } from './operatorRecords';

export function hasBranchPair(pairs: readonly BranchPair[], userId: string, branchId: string): boolean {
  return pairs.some((pair) => pair.userId === userId && pair.branchId === branchId);
}

/** Ticking adds the pair at the end, once; unticking removes it and keeps the others in order. */
export function withBranchPair(pairs: readonly BranchPair[], pair: BranchPair, ticked: boolean): BranchPair[] {
  if (ticked) return hasBranchPair(pairs, pair.userId, pair.branchId) ? [...pairs] : [...pairs, pair];
  return pairs.filter((held) => held.userId !== pair.userId || held.branchId !== pair.branchId);
}

/** The assignment matters only while team sales are visible and other branches are not. */
export function showsBranchAssignment(permissions: ReportPermissions): boolean {
  return permissions.operatorsCanViewTeamSales && !permissions.operatorsCanViewOtherBranches;
}
