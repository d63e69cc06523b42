// Stands in for the hosted client module in unit tests that read hosted tables or call hosted
// procedures: the test sets the rows, the failures and the procedures; every call is recorded.
import { fakeHostedProcedures, type HostedAnswer, type HostedError, type ProcedureArgs } from './fakeHostedProcedures';

type Row = Record<string, unknown>;

export interface FakeHostedTables {
  rows: Record<string, Row[]>;
  /** A table whose read fails with this error. */
  failures: Record<string, HostedError>;
  procedures: Record<string, (args: ProcedureArgs) => HostedAnswer | Promise<HostedAnswer>>;
  calls: { name: string; args?: Record<string, unknown> }[];
}

let current: FakeHostedTables | null = null;

/** Installs hosted data for the next calls; null means this build has no hosted client. */
export function setFakeHostedTables(tables: Partial<FakeHostedTables> | null): FakeHostedTables | null {
  current = tables ? { rows: {}, failures: {}, procedures: {}, calls: [], ...tables } : null;
  return current;
}

function readTable(tables: FakeHostedTables, table: string) {
  const filters: [string, unknown][] = [];
  let orderBy: string | null = null;
  let descending = false;
  let rowLimit = Infinity;
  const builder = {
    select: () => builder,
    eq(column: string, value: unknown) {
      filters.push([column, value]);
      return builder;
    },
    order(column: string, options?: { ascending?: boolean }) {
      orderBy = column;
      descending = options?.ascending === false;
      return builder;
    },
    limit(count: number) {
      rowLimit = count;
      return builder;
    },
    then<T>(resolve: (answer: HostedAnswer) => T) {
      tables.calls.push({ name: table, args: Object.fromEntries(filters) });
      const failure = tables.failures[table];
      if (failure) return Promise.resolve(resolve({ data: null, error: failure }));
      const rows = (tables.rows[table] ?? []).filter((row) => filters.every(([column, value]) => row[column] === value));
      const column = orderBy;
      if (column) rows.sort((a, b) => String(a[column]).localeCompare(String(b[column])) * (descending ? -1 : 1));
      return Promise.resolve(resolve({ data: rows.slice(0, rowLimit), error: null }));
    },
  };
  return builder;
}

export function getSupabaseClient() {
  const tables = current;
  if (!tables) return null;
  return {
    from: (table: string) => readTable(tables, table),
    rpc: fakeHostedProcedures(tables.calls, tables.procedures),
  };
}
