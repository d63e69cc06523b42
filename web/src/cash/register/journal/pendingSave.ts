import type { CashJournalKind } from './journalRecords';

/** The entry being saved: the same id goes with every retry of the same content. */
export interface PendingSave {
  signature: string;
  id: string;
}

/** What a save is about: kind, trimmed concept and amount (0 for a note). */
export function saveSignature(kind: CashJournalKind, concept: string, amount: number): string {
  return JSON.stringify([kind, concept.trim(), kind === 'note' ? 0 : amount]);
}

/** Keeps the pending id while the content is unchanged, so the server can spot a retried save whose answer was lost. */
export function pendingSaveFor(
  pending: PendingSave | null,
  signature: string,
  newId: () => string = () => crypto.randomUUID(),
): PendingSave {
  return pending?.signature === signature ? pending : { signature, id: newId() };
}
