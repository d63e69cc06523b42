// Stands in for the hosted client module in the closure history's tests: the two tables answer
// supabase-js's filtered, ordered and ranged reads and the two procedures page by p_offset and
// p_limit, as the hosted service does. Every read and call is recorded with its abort signal.
type Row = Record<string, unknown>;
type HostedError = { message: string; code: string };
type Answer = { data: unknown; error: HostedError | null };

export interface HistoryRead {
  source: string;
  filters: string[];
  order: string[];
  range: [number, number] | null;
  args: Record<string, unknown> | null;
  signal: AbortSignal | null;
}

export interface FakeHostedHistory {
  tables: Record<string, Row[]>;
  procedures: Record<string, Row[]>;
  /** A table or procedure whose every read fails. */
  failing: string | null;
  reads: HistoryRead[];
}

let current: FakeHostedHistory | null = null;

export function setFakeHostedHistory(data: Partial<Pick<FakeHostedHistory, 'tables' | 'procedures'>> | null): FakeHostedHistory | null {
  current = data ? { tables: data.tables ?? {}, procedures: data.procedures ?? {}, failing: null, reads: [] } : null;
  return current;
}

const refusal: HostedError = { message: 'canceling statement due to statement timeout', code: '57014' };

function compare(a: unknown, b: unknown): number {
  return String(a ?? '').localeCompare(String(b ?? ''));
}

function readTable(fake: FakeHostedHistory, table: string) {
  const read: HistoryRead = { source: table, filters: [], order: [], range: null, args: null, signal: null };
  const tests: ((row: Row) => boolean)[] = [];
  let columns: string[] | null = null;
  const builder = {
    select(list: string) {
      columns = list === '*' ? null : list.split(',');
      return builder;
    },
    eq(column: string, value: unknown) {
      read.filters.push(`${column}=${String(value)}`);
      tests.push((row) => row[column] === value);
      return builder;
    },
    gte(column: string, value: string) {
      read.filters.push(`${column}>=${value}`);
      tests.push((row) => String(row[column]) >= value);
      return builder;
    },
    lte(column: string, value: string) {
      read.filters.push(`${column}<=${value}`);
      tests.push((row) => String(row[column]) <= value);
      return builder;
    },
    in(column: string, values: readonly unknown[]) {
      read.filters.push(`${column} in ${values.length}`);
      tests.push((row) => values.includes(row[column]));
      return builder;
    },
    order(column: string) {
      read.order.push(column);
      return builder;
    },
    range(from: number, to: number) {
      read.range = [from, to];
      return builder;
    },
    abortSignal(signal: AbortSignal) {
      read.signal = signal;
      return builder;
    },
    then<T>(resolve: (answer: Answer) => T) {
      fake.reads.push(read);
      if (fake.failing === table) return Promise.resolve(resolve({ data: null, error: refusal }));
      const [from, to] = read.range ?? [0, Number.MAX_SAFE_INTEGER];
      const rows = (fake.tables[table] ?? [])
        .filter((row) => tests.every((test) => test(row)))
        .toSorted((a, b) => {
          for (const column of read.order) {
            const order = compare(a[column], b[column]);
            if (order !== 0) return order;
          }
          return 0;
        })
        .slice(from, to + 1)
        .map((row) => (columns ? Object.fromEntries(columns.map((column) => [column, row[column] ?? null])) : row));
      return Promise.resolve(resolve({ data: rows, error: null }));
    },
  };
  return builder;
}

function callProcedure(fake: FakeHostedHistory, name: string, args: Record<string, unknown>) {
  const read: HistoryRead = { source: name, filters: [], order: [], range: null, args, signal: null };
  const call = {
    abortSignal(signal: AbortSignal) {
      read.signal = signal;
      return call;
    },
    then<T>(resolve: (answer: Answer) => T) {
      fake.reads.push(read);
      if (fake.failing === name) return Promise.resolve(resolve({ data: null, error: refusal }));
      const rows = fake.procedures[name];
      if (!rows) return Promise.resolve(resolve({ data: null, error: { message: `No existe ${name}.`, code: 'PGRST202' } }));
      const offset = Number(args.p_offset);
      return Promise.resolve(resolve({ data: rows.slice(offset, offset + Number(args.p_limit)), error: null }));
    },
  };
  return call;
}

export function getSupabaseClient() {
  const fake = current;
  if (!fake) return null;
  return {
    from: (table: string) => readTable(fake, table),
    rpc: (name: string, args: Record<string, unknown>) => callProcedure(fake, name, args),
  };
}
