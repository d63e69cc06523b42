// Stands in for the hosted client module in unit tests that read hosted tables or call hosted
// procedures: the test sets the rows, the failures and the procedures; every call is recorded.
type Row = Record<string, unknown>;
type HostedError = { message: string; code: string };
type Answer = { data: unknown; error: HostedError | null };

export interface FakeHostedTables {
  rows: Record<string, Row[]>;
  /** A table whose read fails with this error. */
  failures: Record<string, HostedError>;
  procedures: Record<string, (args: Record<string, unknown>) => Answer | Promise<Answer>>;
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
    then<T>(resolve: (answer: Answer) => T) {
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
    async rpc(name: string, args: Record<string, unknown>): Promise<Answer> {
      tables.calls.push({ name, args });
      const procedure = tables.procedures[name];
      return procedure ? procedure(args) : { data: null, error: { message: `No existe ${name}.`, code: 'PGRST202' } };
    },
  };
}
