// A hosted client for unit tests of uploaded documents: one table with a unique content per
// tenant, and buckets of files. Every write and upload is recorded for the test to inspect.
type Row = Record<string, unknown>;
type HostedError = { message: string; code?: string };
type Answer = { data: unknown; error: HostedError | null };

export interface FakeHostedDocuments {
  rows: Row[];
  files: Map<string, Blob>;
  uploads: { bucket: string; path: string; options: Record<string, unknown> }[];
  writes: { kind: 'insert' | 'update'; values: Row; filters: Row }[];
  /** The next upload to the bucket fails with this error. */
  failNextUpload: HostedError | null;
  client: unknown;
}

export function fakeHostedDocuments(table: string, uniqueColumns: readonly string[], rows: Row[] = []): FakeHostedDocuments {
  const fake: FakeHostedDocuments = { rows, files: new Map(), uploads: [], writes: [], failNextUpload: null, client: null };
  let clock = 0;

  function query(action: (filters: [string, unknown][]) => Answer) {
    const filters: [string, unknown][] = [];
    let single = false;
    let descendingBy: string | null = null;
    let rowLimit = Infinity;
    const builder = {
      select: () => builder,
      eq(column: string, value: unknown) {
        filters.push([column, value]);
        return builder;
      },
      order(column: string, options?: { ascending?: boolean }) {
        if (options?.ascending === false) descendingBy = column;
        return builder;
      },
      limit(count: number) {
        rowLimit = count;
        return builder;
      },
      single() {
        single = true;
        return builder;
      },
      then<T>(resolve: (answer: Answer) => T) {
        const answer = action(filters);
        if (answer.error || !Array.isArray(answer.data)) return Promise.resolve(resolve(answer));
        let found = [...answer.data] as Row[];
        const by = descendingBy;
        if (by) found.sort((a, b) => String(b[by]).localeCompare(String(a[by])));
        found = found.slice(0, rowLimit).map((row) => ({ ...row }));
        if (!single) return Promise.resolve(resolve({ data: found, error: null }));
        return Promise.resolve(resolve(found.length === 1 ? { data: found[0], error: null } : { data: null, error: { message: 'not one row', code: 'PGRST116' } }));
      },
    };
    return builder;
  }

  const matching = (filters: [string, unknown][]) => fake.rows.filter((row) => filters.every(([column, value]) => row[column] === value));

  fake.client = {
    from(name: string) {
      if (name !== table) throw new Error(`unexpected table ${name}`);
      return {
        select: () => query((filters) => ({ data: matching(filters), error: null })).select(),
        insert: (values: Row) =>
          query(() => {
            fake.writes.push({ kind: 'insert', values, filters: {} });
            const repeated = fake.rows.some((row) => uniqueColumns.every((column) => row[column] === values[column]));
            if (repeated) return { data: null, error: { message: 'duplicate key value violates unique constraint', code: '23505' } };
            clock += 1;
            const row = { created_at: `2026-01-0${clock}T10:00:00Z`, authorization_number: null, prefix: null, range_from: null, range_to: null, valid_from: null, valid_until: null, ...values };
            fake.rows.push(row);
            return { data: [row], error: null };
          }),
        update: (values: Row) =>
          query((filters) => {
            fake.writes.push({ kind: 'update', values, filters: Object.fromEntries(filters) });
            const found = matching(filters);
            found.forEach((row) => Object.assign(row, values));
            return { data: found, error: null };
          }),
      };
    },
    storage: {
      from: (bucket: string) => ({
        async upload(path: string, bytes: ArrayBuffer, options: Record<string, unknown>) {
          fake.uploads.push({ bucket, path, options });
          const failure = fake.failNextUpload;
          fake.failNextUpload = null;
          if (failure) return { data: null, error: failure };
          if (fake.files.has(path) && !options.upsert) return { data: null, error: { message: 'The resource already exists' } };
          fake.files.set(path, new Blob([bytes], { type: String(options.contentType) }));
          return { data: { path }, error: null };
        },
        async download(path: string) {
          const file = fake.files.get(path);
          return file ? { data: file, error: null } : { data: null, error: { message: 'Object not found' } };
        },
      }),
    },
  };
  return fake;
}
