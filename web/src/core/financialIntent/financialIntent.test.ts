import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { queueWithStoredFinancialIntent, reserveFinancialIntent, takeFinancialIntent } from './financialIntent';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const sale = { branchId: 'b1', lines: [{ productId: 'p1', quantity: 1 }], receivedCop: 5000 };

beforeEach(() => {
  localStorage.clear();
  setHostedSession(fakeSession('user-1'));
});
afterEach(() => vi.unstubAllGlobals());

describe('money request ids', () => {
  it('keeps one id for the same content until it is acknowledged, also across a reload', async () => {
    const first = await reserveFinancialIntent('sale', 't1', { ...sale, requestId: 'page-id' }, 'page-id');
    expect(first.id).toBe('page-id');
    // A reload keeps localStorage; a body differing only in its ids is the same operation.
    const again = await reserveFinancialIntent('sale', 't1', { ...sale, requestId: 'other', advanceRequestId: 'x' }, 'other');
    expect(again.id).toBe('page-id');
    const [key] = Object.keys(localStorage);
    expect(key).toMatch(/^tendral:financial-intent:t1:user-1:sale:[0-9a-f]{64}$/);

    again.acknowledge();
    expect(localStorage.length).toBe(0);
    const after = await reserveFinancialIntent('sale', 't1', sale);
    expect(after.id).not.toBe('page-id');
    expect(after.id).toMatch(/^[0-9a-f-]{36}$/);
  });

  it('gives other content, kind, tenant or user another id', async () => {
    const base = (await reserveFinancialIntent('sale', 't1', sale)).id;
    const variants = [
      reserveFinancialIntent('sale', 't1', { ...sale, receivedCop: 6000 }),
      reserveFinancialIntent('portfolio', 't1', sale),
      reserveFinancialIntent('sale', 't2', sale),
    ];
    for (const variant of await Promise.all(variants)) expect(variant.id).not.toBe(base);
    setHostedSession(fakeSession('user-2'));
    expect((await reserveFinancialIntent('sale', 't1', sale)).id).not.toBe(base);
  });

  it('acknowledging an old intent does not release a newer id under the same key', async () => {
    const storage = new Map<string, string>();
    const store = { getItem: (k: string) => storage.get(k) ?? null, setItem: (k: string, v: string) => void storage.set(k, v), removeItem: (k: string) => void storage.delete(k) };
    const old = await takeFinancialIntent('s', sale, 'a', store);
    old.acknowledge();
    const fresh = await takeFinancialIntent('s', sale, 'b', store);
    old.acknowledge();
    expect(storage.size).toBe(1);
    expect(fresh.id).toBe('b');
  });

  it('takes the id under a Web Lock named by the key', async () => {
    const names: string[] = [];
    vi.stubGlobal('navigator', { ...navigator, locks: { request: async (name: string, work: () => unknown) => { names.push(name); return work(); } } });
    const intent = await takeFinancialIntent('s', sale);
    expect(names).toHaveLength(1);
    expect(names[0]).toMatch(/^tendral:financial-intent:s:/);
    expect(localStorage.getItem(names[0]!)).toBe(intent.id);
  });

  it('refuses without a signed-in user', async () => {
    setHostedSession(null);
    await expect(reserveFinancialIntent('sale', 't1', sale)).rejects.toThrow('Inicia sesión antes de continuar.');
  });
});

describe('an offline retry of a money operation', () => {
  const scope = { tenantId: 't1', userId: 'user-1' };
  const retry = { requestId: 'retry-page-id', ...sale };

  it('goes out under the id an unconfirmed online attempt left, in the same place, and releases it once queued', async () => {
    await reserveFinancialIntent('sale', 't1', { requestId: 'online-id', ...sale }, 'online-id');
    const queued: Record<string, unknown>[] = [];
    const answer = await queueWithStoredFinancialIntent('sale', scope, retry, async (body) => {
      queued.push(body);
      expect(localStorage.length).toBe(1); // released only after the outbox holds it
      return 'op-1';
    });
    expect(answer).toBe('op-1');
    expect(queued).toEqual([{ ...retry, requestId: 'online-id' }]);
    expect(Object.keys(queued[0]!)).toEqual(Object.keys(retry));
    expect(localStorage.length).toBe(0);
    expect((await reserveFinancialIntent('sale', 't1', sale)).id).not.toBe('online-id');
  });

  it.each([
    { name: 'nothing stored', kind: 'sale', scope, stored: false },
    { name: 'an intent of another kind', kind: 'portfolio', scope, stored: true },
    { name: 'an intent of another user', kind: 'sale', scope: { tenantId: 't1', userId: 'user-2' }, stored: true },
    { name: 'an intent of another tenant', kind: 'sale', scope: { tenantId: 't2', userId: 'user-1' }, stored: true },
  ])('with $name keeps the page id and reserves nothing', async ({ kind, scope: retryScope, stored }) => {
    if (stored) await reserveFinancialIntent('sale', 't1', sale, 'online-id');
    const before = { ...localStorage };
    const queued = await queueWithStoredFinancialIntent(kind, retryScope, retry, async (body) => body);
    expect(queued).toBe(retry);
    expect({ ...localStorage }).toEqual(before);
  });

  it('keeps the stored id when queuing fails, so the next attempt sends it again', async () => {
    await reserveFinancialIntent('sale', 't1', sale, 'online-id');
    await expect(queueWithStoredFinancialIntent('sale', scope, retry, async () => { throw 'no active offline session'; }))
      .rejects.toBe('no active offline session');
    expect((await reserveFinancialIntent('sale', 't1', retry, 'retry-page-id')).id).toBe('online-id');
  });

  it('leaves a newer id taken under the same key while it queued', async () => {
    await reserveFinancialIntent('sale', 't1', sale, 'online-id');
    await queueWithStoredFinancialIntent('sale', scope, retry, async () => {
      localStorage.setItem(Object.keys(localStorage)[0]!, 'newer-id');
    });
    expect(Object.values(localStorage)).toEqual(['newer-id']);
  });
});
