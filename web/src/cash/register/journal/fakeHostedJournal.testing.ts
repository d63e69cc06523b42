// Stands in for the hosted client module in the journal's unit tests: a `cash_turn_journal` that
// answers supabase-js's ordered, ranged reads, and the two procedures, which keep the server's rule
// that a repeated id with the same content adds no row. Every read and call is recorded.
import {
  droppedAnswer,
  fakeHostedProcedures,
  refusedWith,
  reusedWithOtherContent,
  type HostedAnswer,
  type ProcedureArgs,
  type ProcedureCall,
} from '../../../test-support/fakeHostedProcedures';
import type { CashJournalEntry, CashJournalKind } from './journalRecords';

type StoredEntry = CashJournalEntry & { tenant_id: string; session_id: string };

export interface FakeHostedJournal {
  rows: StoredEntry[];
  /** One entry per page read: its filters, order, range and abort signal. */
  reads: { filters: Record<string, unknown>; order: string[]; range: [number, number]; signal: AbortSignal | null }[];
  calls: ProcedureCall[];
  /** The read at this offset fails with a hosted error. */
  failingOffset: number | null;
  /** The next save is applied but its answer is lost, as a dropped connection does. */
  dropNextSaveAnswer: boolean;
  /** The next void fails with this message. */
  voidRefusal: string | null;
  /** Reads wait for this before answering, when set. */
  readGate: Promise<void> | null;
}

let current: FakeHostedJournal | null = null;

export function journalRow(id: string, extra: Partial<StoredEntry> = {}): StoredEntry {
  return {
    tenant_id: 'tenant-demo',
    session_id: 'session-1',
    id,
    kind: 'cash_expense',
    concept: `Gasto ${id}`,
    amount_cop: 1_000,
    created_at: '2026-12-16T14:00:00.000Z',
    voided_at: null,
    is_portfolio_void: false,
    ...extra,
  };
}

/** Installs the hosted journal for the next calls; null means this build has no hosted client. */
export function setFakeHostedJournal(rows: StoredEntry[] | null): FakeHostedJournal | null {
  current = rows ? { rows, reads: [], calls: [], failingOffset: null, dropNextSaveAnswer: false, voidRefusal: null, readGate: null } : null;
  return current;
}

const columnsOfEntry = ['id', 'kind', 'concept', 'amount_cop', 'created_at', 'voided_at', 'is_portfolio_void'] as const;

function readJournal(journal: FakeHostedJournal) {
  const filters: Record<string, unknown> = {};
  const order: string[] = [];
  let range: [number, number] = [0, Number.MAX_SAFE_INTEGER];
  let signal: AbortSignal | null = null;
  const builder = {
    select: () => builder,
    eq(column: string, value: unknown) {
      filters[column] = value;
      return builder;
    },
    order(column: string, options?: { ascending?: boolean }) {
      order.push(`${column}.${options?.ascending === false ? 'desc' : 'asc'}`);
      return builder;
    },
    range(from: number, to: number) {
      range = [from, to];
      return builder;
    },
    abortSignal(given: AbortSignal) {
      signal = given;
      return builder;
    },
    async then<T>(resolve: (answer: HostedAnswer) => T) {
      journal.reads.push({ filters, order, range, signal });
      await journal.readGate;
      if (journal.failingOffset === range[0]) return resolve({ data: null, error: { message: 'canceling statement', code: '57014' } });
      const rows = journal.rows
        .filter((row) => Object.entries(filters).every(([column, value]) => row[column as keyof StoredEntry] === value))
        .toSorted((a, b) => a.created_at.localeCompare(b.created_at) || a.id.localeCompare(b.id))
        .slice(range[0], range[1] + 1)
        .map((row) => Object.fromEntries(columnsOfEntry.map((column) => [column, row[column]])));
      return resolve({ data: rows, error: null });
    },
  };
  return builder;
}

const contentOfEntry = ['kind', 'concept', 'amount_cop'] as const;

function save(journal: FakeHostedJournal, args: ProcedureArgs): HostedAnswer {
  const content = { kind: args.p_kind as CashJournalKind, concept: String(args.p_concept), amount_cop: Number(args.p_amount_cop) };
  const known = journal.rows.find((row) => row.id === args.p_id);
  if (reusedWithOtherContent(known, content, contentOfEntry)) return refusedWith('CASH_JOURNAL_ID_REUSED');
  if (!known) {
    const createdAt = new Date(Date.parse('2026-12-16T15:00:00.000Z') + journal.rows.length * 60_000).toISOString();
    journal.rows.push(journalRow(String(args.p_id), { ...content, tenant_id: String(args.p_tenant_id), session_id: String(args.p_session_id), created_at: createdAt }));
  }
  if (journal.dropNextSaveAnswer) {
    journal.dropNextSaveAnswer = false;
    return droppedAnswer;
  }
  return { data: null, error: null };
}

function voidEntry(journal: FakeHostedJournal, args: ProcedureArgs): HostedAnswer {
  if (journal.voidRefusal) return refusedWith(journal.voidRefusal);
  const row = journal.rows.find((entry) => entry.id === args.p_id);
  if (row) row.voided_at = '2026-12-16T16:00:00.000Z';
  return { data: null, error: null };
}

export function getSupabaseClient() {
  const journal = current;
  if (!journal) return null;
  return {
    from: (table: string) => {
      if (table !== 'cash_turn_journal') throw new Error(`unexpected table ${table}`);
      return readJournal(journal);
    },
    rpc: fakeHostedProcedures(journal.calls, {
      save_cash_turn_note: (args) => save(journal, args),
      void_cash_turn_note: (args) => voidEntry(journal, args),
    }),
  };
}
