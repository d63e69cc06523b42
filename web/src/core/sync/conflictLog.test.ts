import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeDesktop, removeFakeDesktop, type FakeDesktop } from '../../test-support/fakeDesktop';
import type { OutboxOperation } from '../desktop/desktopRecords';
import { provideSaleTotal } from '../records/saleTotal';
import { readConflicts, recordConflict } from './conflictLog';

function operation(id: string, occurredAt: string, payload: OutboxOperation['payload'] = { amountCop: 50_000 }): OutboxOperation {
  return { id, sequence: 1, deviceId: 'device-1', kind: 'portfolio.payment', aggregateKey: 'customer:c1:portfolio', baseVersion: 0, occurredAt, payload, payloadHash: 'hash' };
}

let desktop: FakeDesktop;

beforeEach(() => {
  desktop = installFakeDesktop({ tenantId: 't1', userId: 'u1' });
  provideSaleTotal(() => 0);
});

afterEach(() => {
  removeFakeDesktop();
  vi.restoreAllMocks();
});

describe('the log of offline conflicts', () => {
  it('lists the newest operation first and keeps one entry per operation, with its last reason', async () => {
    await recordConflict('t1', operation('op-old', '2026-03-09T15:00:00.000Z'), 'Saldo insuficiente.');
    await recordConflict('t1', operation('op-new', '2026-03-10T04:30:00Z'), 'Cliente inactivo.');
    await recordConflict('t1', operation('op-old', '2026-03-09T15:00:00.000Z', { amountCop: 70_000 }), 'Conflicto con otro equipo.');

    expect(await readConflicts('t1')).toEqual([
      { operationId: 'op-new', kind: 'portfolio.payment', occurredAt: '2026-03-10T04:30:00Z', reason: 'Cliente inactivo.', detail: 'Valor $\u00a050.000' },
      { operationId: 'op-old', kind: 'portfolio.payment', occurredAt: '2026-03-09T15:00:00.000Z', reason: 'Conflicto con otro equipo.', detail: 'Valor $\u00a070.000' },
    ]);
    expect([...desktop.cache.keys()]).toEqual(['t1/u1/t1:offline-conflicts-v1']);
    expect(await readConflicts('t2')).toEqual([]);
  });

  it('keeps every one of the conflicts reported together', async () => {
    await Promise.all(['op-1', 'op-2', 'op-3'].map((id) => recordConflict('t1', operation(id, '2026-03-10T04:30:00Z'), 'Rechazada.')));
    expect((await readConflicts('t1')).map((entry) => entry.operationId).sort()).toEqual(['op-1', 'op-2', 'op-3']);
  });

  it('keeps the newest entries that fit well under the 1 MiB a cached value may hold', async () => {
    const longReason = 'é'.repeat(1000); // 2,000 bytes, the longest reason the outbox keeps
    for (let index = 0; index < 600; index += 1) {
      const occurredAt = new Date(Date.UTC(2026, 2, 1) + index * 60_000).toISOString();
      await recordConflict('t1', operation(`op-${index}`, occurredAt), longReason);
    }

    const stored = desktop.cache.get('t1/u1/t1:offline-conflicts-v1');
    expect(new TextEncoder().encode(JSON.stringify(stored)).length).toBeLessThan(1024 * 1024);
    const entries = await readConflicts('t1');
    expect(entries[0]!.operationId).toBe('op-599');
    expect(entries.length).toBeGreaterThan(100);
    expect(entries.map((entry) => entry.operationId)).not.toContain('op-0');
  });

  it('settles without failing the sync when the cache refuses the write, and records the next one', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    desktop.refuseNext('desktop_offline_cache_put', 'disk full');

    await expect(recordConflict('t1', operation('op-1', '2026-03-10T04:30:00Z'), 'Rechazada.')).resolves.toBeUndefined();
    expect(warn).toHaveBeenCalledWith('offline conflict log: not recorded:', 'disk full');
    await recordConflict('t1', operation('op-2', '2026-03-10T05:30:00Z'), 'Rechazada.');
    expect((await readConflicts('t1')).map((entry) => entry.operationId)).toEqual(['op-2']);
  });
});
