import { emptyCashCounts } from '../../../core/records/cashCounts';
import type { CashCounts, CashOpenRequest } from '../../../core/records/cashRecords';

export interface OpeningInput {
  branchId: string;
  /** The selected branch's name; absent when the branch is not in the list. */
  branchName?: string;
  counts: CashCounts;
  responsibleName: string;
  openingNote: string;
}

export function openRequestFrom(input: OpeningInput): CashOpenRequest {
  const differenceNote = input.openingNote.trim();
  return {
    branchId: input.branchId,
    counts: { ...emptyCashCounts(), ...input.counts },
    ...(differenceNote ? { differenceNote } : {}),
    registerName: input.branchName || 'Caja 1',
    responsibleName: input.responsibleName.trim(),
  };
}
