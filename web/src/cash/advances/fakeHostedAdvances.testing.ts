// Stands in for the hosted client module in the advances' unit tests: the tables of advances
// answering supabase-js's filtered, ordered and ranged reads, and the two procedures with the
// server's rule that a repeated request id answers the first result when the content is the same.
// Every read and call is recorded.
import {
  droppedAnswer,
  fakeHostedProcedures,
  refusedWith,
  reusedWithOtherContent,
  type HostedAnswer,
  type ProcedureArgs,
  type ProcedureCall,
} from '../../test-support/fakeHostedProcedures';

type Row = Record<string, unknown>;

export interface FakeHostedAdvances {
  /** The ledger; the accounts and events are read from it. */
  ledger: Row[];
  reads: { table: string; filters: Record<string, unknown>; order: string[]; range: [number, number] | null; signal: AbortSignal | null }[];
  calls: ProcedureCall[];
  /** The arguments each request id was first stored with. */
  stored: Map<string, ProcedureArgs>;
  /** The ledger read at this offset fails with a hosted error. */
  failingOffset: number | null;
  /** The next procedure call is applied but its answer is lost, as a dropped connection does. */
  dropNextAnswer: boolean;
  /** The next procedure call is refused with this message. */
  refusal: string | null;
}

let current: FakeHostedAdvances | null = null;

export function ledgerRow(id: string, extra: Row = {}): Row {
  return {
    tenant_id: 'tenant-demo',
    customer_id: 'cust-lucia',
    customer_name: 'Lucía Restrepo',
    customer_document: '43123456',
    id,
    kind: 'received',
    amount_cop: 10_000,
    created_at: '2026-12-16T14:00:00.000Z',
    effective_on: '2026-12-16',
    number: null,
    payment_method_name: 'Efectivo',
    reference: '',
    sale_id: null,
    sale_number: null,
    sale_branch_id: null,
    sale_cash_session_id: null,
    reversed_at: null,
    branch_id: 'branch-centro',
    cash_session_id: null,
    ...extra,
  };
}

/** Installs the hosted advances for the next calls; null means this build has no hosted client. */
export function setFakeHostedAdvances(ledger: Row[] | null): FakeHostedAdvances | null {
  current = ledger ? { ledger, reads: [], calls: [], stored: new Map(), failingOffset: null, dropNextAnswer: false, refusal: null } : null;
  return current;
}

// One account per tenant and customer, summed from the ledger as the server keeps it.
function accountsOf(ledger: readonly Row[]): Row[] {
  const accounts = new Map<string, Row & { received_cop: number; applied_cop: number; refunded_cop: number; balance_cop: number }>();
  for (const row of ledger) {
    const key = `${String(row.tenant_id)} ${String(row.customer_id)}`;
    const account = accounts.get(key) ?? { tenant_id: row.tenant_id, customer_id: row.customer_id, received_cop: 0, applied_cop: 0, refunded_cop: 0, balance_cop: 0 };
    accounts.set(key, account);
    const amount = Number(row.amount_cop);
    if (row.kind === 'received') account.received_cop += amount;
    else if (row.reversed_at) continue;
    else if (row.kind === 'applied') account.applied_cop += amount;
    else account.refunded_cop += amount;
    account.balance_cop = account.received_cop - account.applied_cop - account.refunded_cop;
  }
  return [...accounts.values()];
}

function rowsOf(advances: FakeHostedAdvances, table: string): Row[] {
  if (table === 'customer_advance_ledger' || table === 'customer_advance_events') return advances.ledger;
  if (table === 'customer_advance_accounts') return accountsOf(advances.ledger);
  throw new Error(`unexpected table ${table}`);
}

function read(advances: FakeHostedAdvances, table: string) {
  const filters: Record<string, unknown> = {};
  const order: string[] = [];
  let range: [number, number] | null = null;
  let rowLimit = Infinity;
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
    limit(count: number) {
      rowLimit = count;
      return builder;
    },
    abortSignal(given: AbortSignal) {
      signal = given;
      return builder;
    },
    then<T>(resolve: (answer: HostedAnswer) => T) {
      advances.reads.push({ table, filters, order, range, signal });
      if (table === 'customer_advance_ledger' && range && advances.failingOffset === range[0]) {
        return Promise.resolve(resolve({ data: null, error: { message: 'canceling statement', code: '57014' } }));
      }
      const sorted = rowsOf(advances, table)
        .filter((row) => Object.entries(filters).every(([column, value]) => row[column] === value))
        .toSorted((a, b) => {
          for (const key of order) {
            const [column, direction] = key.split('.');
            const [x, y] = [String(a[column]), String(b[column])];
            const compared = x < y ? -1 : x > y ? 1 : 0;
            if (compared !== 0) return direction === 'desc' ? -compared : compared;
          }
          return 0;
        });
      const [start, end] = range ?? [0, rowLimit - 1];
      return Promise.resolve(resolve({ data: sorted.slice(start, end + 1), error: null }));
    },
  };
  return builder;
}

const contentKeys = ['p_amount_cop', 'p_branch_id', 'p_customer_id', 'p_effective_on', 'p_payment_method_id', 'p_reference'] as const;

function procedure(advances: FakeHostedAdvances, name: string, args: ProcedureArgs): HostedAnswer {
  if (advances.refusal) {
    const message = advances.refusal;
    advances.refusal = null;
    return refusedWith(message);
  }
  const id = `adv-${String(args.p_request_id)}`;
  const earlier = advances.stored.get(String(args.p_request_id));
  if (reusedWithOtherContent(earlier, args, contentKeys)) return refusedWith('ADVANCE_REQUEST_ALREADY_USED');
  if (!earlier) {
    advances.stored.set(String(args.p_request_id), args);
    const count = advances.ledger.filter((row) => row.kind === 'received').length;
    advances.ledger.push(
      ledgerRow(id, {
        tenant_id: args.p_tenant_id,
        customer_id: args.p_customer_id,
        kind: name === 'record_customer_advance_v1' ? 'received' : 'refunded',
        amount_cop: args.p_amount_cop,
        number: name === 'record_customer_advance_v1' ? `ANT-${String(count + 1).padStart(6, '0')}` : null,
        effective_on: args.p_effective_on ?? '2026-12-16',
        reference: args.p_reference,
        created_at: new Date(Date.parse('2026-12-16T15:00:00.000Z') + advances.ledger.length * 60_000).toISOString(),
      }),
    );
  }
  if (advances.dropNextAnswer) {
    advances.dropNextAnswer = false;
    return droppedAnswer;
  }
  const row = advances.ledger.find((entry) => entry.id === id);
  return { data: { id, number: row?.number ?? '' }, error: null };
}

export function getSupabaseClient() {
  const advances = current;
  if (!advances) return null;
  return {
    from: (table: string) => read(advances, table),
    rpc: fakeHostedProcedures(advances.calls, {
      record_customer_advance_v1: (args) => procedure(advances, 'record_customer_advance_v1', args),
      refund_customer_advance_v1: (args) => procedure(advances, 'refund_customer_advance_v1', args),
    }),
  };
}
