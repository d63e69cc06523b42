import { useEffect, useMemo } from 'react';
import { useRemoteData } from '../../../core/ui';
import type { CashJournalEntry, JournalTotals } from './journalRecords';
import { journalTotals } from './journalTotals';
import { readShiftJournal } from './readShiftJournal';

export interface ShiftJournal {
  /** The entries of the last load of this very session, oldest first; kept while a reload runs. */
  entries: CashJournalEntry[];
  /** The last load's failure, '' when none. */
  error: string;
  totals: JournalTotals;
  refresh(): void;
}

// Journal changes of other windows and devices arrive by no topic of ours, so the feed also looks again now and then.
const rereadEveryMs = 30_000;
const noEntries: CashJournalEntry[] = [];

/**
 * Keeps the session's journal loaded while the page is active: again on "cash", on window focus,
 * every 30 seconds and on refresh, each load aborting the one before.
 */
export function ShiftJournalFeed(tenantId: string, sessionId: string, active: boolean): ShiftJournal {
  const enabled = active && sessionId !== '';
  const { data, error, reload } = useRemoteData(
    async (signal) => ({ sessionId, entries: await readShiftJournal(tenantId, sessionId, signal) }),
    [sessionId],
    { tenantId, topics: ['cash'], enabled },
  );

  useEffect(() => {
    if (!enabled) return undefined;
    const timer = window.setInterval(reload, rereadEveryMs);
    window.addEventListener('focus', reload);
    return () => {
      window.clearInterval(timer);
      window.removeEventListener('focus', reload);
    };
  }, [enabled, reload]);

  const entries = data?.sessionId === sessionId ? data.entries : noEntries;
  const totals = useMemo(() => journalTotals(entries), [entries]);
  return { entries, error: enabled ? (error ?? '') : '', totals, refresh: reload };
}
