// The request id of a correction lets the server recognise a retry of a save it already applied.
// It is made at the first attempt and kept while attempts fail, so an unchanged retry carries the
// same id; any change of what would be sent drops it, so the next attempt is a new request.

/**
 * What happened to the correction: a save attempt starts, an attempt failed or succeeded, or the
 * content changed (a line added, changed or removed, the payments, the note, the refund rows, or
 * validation adjusting the single payment).
 */
export type RequestIdEvent = 'attempt' | 'failed' | 'saved' | 'changed';

export function nextRequestId(current: string | null, event: RequestIdEvent, makeId: () => string = () => crypto.randomUUID()): string | null {
  switch (event) {
    case 'attempt':
      return current ?? makeId();
    case 'failed':
      return current;
    case 'saved':
    case 'changed':
      return null;
  }
}
