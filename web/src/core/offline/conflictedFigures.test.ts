import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeDesktop } from '../../test-support/fakeDesktop';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap, loadCommercialBootstrap } from '../api/bootstrapCaches';
import type { JsonObject, OperationKind, OutboxOperation } from '../desktop/desktopRecords';
import { refreshFiguresAfterConflicts } from './conflictedFigures';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const serverPortfolio = { receivables: [{ id: 'R-101', balanceCop: 30_000 }], summary: {} };

function refused(kind: OperationKind, payload: JsonObject): OutboxOperation {
  return { id: 'op-1', sequence: 1, deviceId: 'device-1', kind, aggregateKey: 'x', baseVersion: 0, occurredAt: '2026-03-10T15:00:00Z', payload, payloadHash: 'h' };
}

let desktop: FakeDesktop;
let paths: string[];

beforeEach(() => {
  desktop = installSignedInDesktop(true);
  invalidateCommercialBootstrap('t1');
  invalidateInventoryBootstrap('t1');
  paths = [];
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string) => {
      const { pathname, search } = new URL(url);
      paths.push(pathname + search);
      const answers: Record<string, unknown> = { '/v1/portfolio': serverPortfolio, '/v1/commercial/bootstrap': { customers: [] }, '/v1/inventory/bootstrap': { products: [] } };
      return new Response(JSON.stringify(answers[pathname] ?? { state: 'open' }));
    }),
  );
});
afterEach(() => {
  removeSignedInDesktop();
  vi.unstubAllGlobals();
});

describe('after the server refused a queued operation', () => {
  it.each([
    {
      kind: 'portfolio.payment' as const,
      payload: { branchId: 'b1', customerId: 'lucia', amountCop: 100_000 },
      reads: ['/v1/cash-register/status?branchId=b1', '/v1/commercial/bootstrap', '/v1/portfolio'],
    },
    {
      kind: 'sale.create' as const,
      payload: { branchId: 'b1', locationId: 'l1' },
      reads: ['/v1/cash-register/status?branchId=b1', '/v1/commercial/bootstrap', '/v1/inventory/bootstrap', '/v1/portfolio'],
    },
    { kind: 'inventory.movement' as const, payload: { locationId: 'l1' }, reads: ['/v1/inventory/bootstrap'] },
    { kind: 'cash.close' as const, payload: { sessionId: 's1' }, reads: ['/v1/cash-register/status?branchId=b2'] },
  ])('a $kind has the figures it spent read again from the server', async ({ kind, payload, reads }) => {
    // Read a moment ago: the copy in memory must not stand in for the server.
    await loadCommercialBootstrap('t1');
    desktop.cache.set('t1/user-1/t1:cash-status-current-v2', { state: 'open', session: { id: 's1', branchId: 'b2' } });
    paths.length = 0;
    await refreshFiguresAfterConflicts('t1', [refused(kind, payload)]);
    expect(paths.sort()).toEqual(reads);
  });

  it('keeps the server’s portfolio for the next offline visit', async () => {
    desktop.cache.set('t1/user-1/t1:portfolio-v2', { receivables: [{ id: 'R-101', balanceCop: 0 }] });
    await refreshFiguresAfterConflicts('t1', [refused('portfolio.payment', { branchId: 'b1' })]);
    expect(desktop.cache.get('t1/user-1/t1:portfolio-v2')).toEqual(serverPortfolio);
  });
});
