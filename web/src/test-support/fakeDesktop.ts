// An in-memory desktop bridge for unit tests: a small outbox, cursor and read
// cache behind `window.__TENDRAL_IPC__`, recording every command it receives.
import type { ExpectedScope, LocalProjection, OutboxOperation, PullBatch } from '../core/desktop/desktopRecords';

type OperationState = 'pending' | 'in_flight' | 'retry_wait' | 'accepted' | 'conflict';

export interface FakeDesktop {
  calls: { command: string; args: Record<string, unknown> }[];
  operations: Map<string, { operation: OutboxOperation; state: OperationState; detail?: unknown }>;
  cache: Map<string, unknown>;
  /** The local projections, by kind and aggregate key joined with a space. */
  projections: Map<string, LocalProjection>;
  pulledBatches: PullBatch[];
  activeScope: ExpectedScope | null;
  cursor: number;
  refuseNext(command: string, text: string): void;
  addPending(count: number): OutboxOperation[];
  commandsNamed(command: string): Record<string, unknown>[];
}

export function installFakeDesktop(activeScope: ExpectedScope | null): FakeDesktop {
  let sequence = 0;
  const refusals = new Map<string, string>();
  const desktop: FakeDesktop = {
    calls: [],
    operations: new Map(),
    cache: new Map(),
    projections: new Map(),
    pulledBatches: [],
    activeScope,
    cursor: 0,
    refuseNext: (command, text) => refusals.set(command, text),
    addPending(count) {
      return Array.from({ length: count }, () => store({ kind: 'sale.create', aggregateKey: 'branch:b1:sales', baseVersion: 0, payload: {} }));
    },
    commandsNamed: (command) => desktop.calls.filter((call) => call.command === command).map((call) => call.args),
  };

  function store(input: Record<string, unknown>): OutboxOperation {
    sequence += 1;
    const operation = {
      id: `op-${sequence}`,
      sequence,
      deviceId: 'device-1',
      occurredAt: `2025-03-04T02:00:0${sequence % 10}.000Z`,
      payloadHash: `hash-${sequence}`,
      ...input,
    } as OutboxOperation;
    desktop.operations.set(operation.id, { operation, state: 'pending' });
    // As the desktop store does, an enqueue writes its aggregate's projection as pending.
    desktop.projections.set(projectionKey(operation.kind, operation.aggregateKey), {
      kind: operation.kind,
      aggregateKey: operation.aggregateKey,
      value: operation.payload,
      aggregateVersion: operation.baseVersion,
      syncStatus: 'pending',
      cloudStatus: null,
    });
    return operation;
  }

  function checkScope(scope: unknown): void {
    const expected = scope as ExpectedScope | undefined;
    if (!desktop.activeScope) throw 'no active offline session';
    if (expected && (expected.tenantId !== desktop.activeScope.tenantId || expected.userId !== desktop.activeScope.userId)) {
      throw 'offline_scope_mismatch: request scope does not match active tenant/user';
    }
  }

  const projectionKey = (kind: unknown, aggregateKey: unknown) => `${String(kind)} ${String(aggregateKey)}`;
  const scopedKey = (key: unknown) => `${desktop.activeScope?.tenantId}/${desktop.activeScope?.userId}/${String(key)}`;
  const mark = (args: Record<string, unknown>, state: OperationState) => {
    const input = args.input as { operationId: string };
    const entry = desktop.operations.get(input.operationId);
    if (!entry) throw 'operation not found in active tenant';
    entry.state = state;
    entry.detail = input;
    return null;
  };
  const count = (state: OperationState) => [...desktop.operations.values()].filter((entry) => entry.state === state).length;

  const handlers: Record<string, (args: Record<string, unknown>) => unknown> = {
    desktop_offline_cache_get: (args) => {
      checkScope(args.expectedScope);
      return desktop.cache.get(scopedKey(args.key)) ?? null;
    },
    desktop_offline_cache_put: (args) => {
      checkScope(args.expectedScope);
      const input = args.input as { key: string; value: unknown };
      desktop.cache.set(scopedKey(input.key), input.value);
      return null;
    },
    // As the desktop does, a grant opens the offline session of its tenant and user.
    desktop_offline_grant: (args) => {
      const input = args.input as { tenantId: string; userId: string; permissionSnapshot: unknown; expiresAt: string };
      desktop.activeScope = { tenantId: input.tenantId, userId: input.userId };
      return { tenantId: input.tenantId, userId: input.userId, deviceId: 'device-1', permissionSnapshot: input.permissionSnapshot, expiresAt: input.expiresAt };
    },
    desktop_offline_logout: (args) => {
      checkScope(args.expectedScope);
      desktop.activeScope = null;
      return null;
    },
    desktop_offline_enqueue: (args) => store(args.input as Record<string, unknown>),
    desktop_offline_projection: (args) => desktop.projections.get(projectionKey(args.kind, args.aggregateKey)) ?? null,
    desktop_offline_device_id: () => 'device-1',
    desktop_offline_claim: (args) => {
      const claimed = [...desktop.operations.values()].filter((entry) => entry.state === 'pending').slice(0, Number(args.limit));
      claimed.forEach((entry) => (entry.state = 'in_flight'));
      return claimed.map((entry) => entry.operation);
    },
    desktop_offline_accept: (args) => {
      const { operation } = desktop.operations.get((args.input as { operationId: string }).operationId) ?? {};
      const projection = operation && desktop.projections.get(projectionKey(operation.kind, operation.aggregateKey));
      if (projection) projection.syncStatus = 'accepted';
      return mark(args, 'accepted');
    },
    desktop_offline_retry: (args) => mark(args, 'retry_wait'),
    desktop_offline_conflict: (args) => mark(args, 'conflict'),
    desktop_offline_apply_pull: (args) => {
      const batch = args.batch as PullBatch;
      desktop.pulledBatches.push(batch);
      desktop.cursor = batch.nextCursor;
      return null;
    },
    desktop_offline_status: () => ({
      cursor: desktop.cursor,
      pending: count('pending'),
      inFlight: count('in_flight'),
      retryWait: count('retry_wait'),
      conflicts: count('conflict'),
      failed: 0,
      dianPendingCloud: 0,
    }),
  };

  window.__TENDRAL_IPC__ = {
    invoke: async (command, args) => {
      desktop.calls.push({ command, args });
      const refusal = refusals.get(command);
      if (refusal !== undefined) {
        refusals.delete(command);
        throw refusal;
      }
      const handler = handlers[command];
      if (!handler) throw `unknown command ${command}`;
      return structuredClone(handler(args));
    },
  };
  return desktop;
}

export function removeFakeDesktop(): void {
  delete window.__TENDRAL_IPC__;
}

export function setBrowserOnline(online: boolean): void {
  Object.defineProperty(window.navigator, 'onLine', { configurable: true, get: () => online });
}
