import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setBrowserOnline, type FakeDesktop } from '../../test-support/fakeDesktop';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { invalidateCommercialBootstrap } from '../api/bootstrapCaches';
import { subscribeDataChange } from '../bus/dataChangeBus';
import { emptyCashCounts } from '../records/cashCounts';
import type { CashStatus } from '../records/cashRecords';
import { provideSaleTotal } from '../records/saleTotal';
import type { CreateSaleRequest } from '../records/writeRequests';
import { syncEngine } from '../sync/syncEngine';
import type { CloudSyncTransport, OfflinePushResult } from '../sync/syncRecords';
import { branchCashStatusKey } from './cacheKeys';
import { closeCashRegister, createSale, openCashRegister, recordPortfolioPayment } from './offlineWrites';
import { loadRegisterCashStatus } from './registerCashStatus';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const unopened = {
  state: 'unopened',
  expectedOpeningCop: 200_000,
  initialBalanceCop: 200_000,
  sales: { documentCount: 0, cashSalesCop: 0, electronicDocumentCount: 0, electronicSalesCop: 0, remittanceDocumentCount: 0, remittanceSalesCop: 0, nonCashSalesCop: 0, creditSalesCop: 0, totalSalesCop: 0 },
  documents: [],
  dailySummary: { branchName: 'Sede Centro' },
} as unknown as CashStatus;
const bootstrap = {
  branches: [{ id: 'b1', name: 'Sede Centro', isDefault: true }],
  paymentMethods: [
    { id: 'transfer', name: 'Transferencia' },
    { id: 'cash', name: 'Efectivo', isDefault: true },
    { id: 'credit', name: 'Crédito' },
  ],
  creditSettings: { enabled: true, paymentMethodId: 'credit' },
};
const opening = { branchId: 'b1', counts: { ...emptyCashCounts(), '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana' };

function sale(totalCop: number, paymentMethodId = 'cash', payments?: CreateSaleRequest['payments']): CreateSaleRequest {
  return {
    branchId: 'b1',
    customerId: 'c1',
    documentType: 'remittance',
    invoiceDiscountPercent: 0,
    lines: [{ discountPercent: 0, productId: 'p1', quantity: 1, unitPriceCop: totalCop }],
    locationId: 'l1',
    paymentMethodId,
    ...(payments ? { payments } : {}),
    priceListId: 'pl1',
    receivedCop: totalCop + 5_000,
    sellerId: 's1',
  };
}

function closing(sessionId: string, counts: Record<string, number>) {
  return { sessionId, counts: { ...emptyCashCounts(), ...counts }, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 200_000, bankDepositEnabled: false, justification: '' };
}

let desktop: FakeDesktop;

beforeEach(() => {
  desktop = installSignedInDesktop(false);
  invalidateCommercialBootstrap('t1');
  desktop.cache.set('t1/user-1/t1:cash-status-v2:b1', unopened);
  desktop.cache.set('t1/user-1/t1:user-1:commercial-bootstrap-v2', bootstrap);
  provideSaleTotal((request) => request.lines.reduce((sum, line) => sum + line.unitPriceCop * line.quantity, 0));
});
afterEach(() => {
  syncEngine.configureCloudTransport(null);
  removeSignedInDesktop();
  localStorage.clear();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('money queued offline in an offline shift', () => {
  it('is expected by the offline closing', async () => {
    const open = await openCashRegister(opening, 't1');
    await Promise.all([createSale(sale(30_000), 't1'), createSale(sale(12_000), 't1')]);
    await createSale(sale(50_000, 'transfer'), 't1');
    await createSale(sale(40_000, 'transfer', [{ paymentMethodId: 'cash', amountCop: 15_000 }, { paymentMethodId: 'credit', amountCop: 25_000 }]), 't1');
    await recordPortfolioPayment({ requestId: 'r1', amountCop: 8_000, branchId: 'b1', customerId: 'c1', paymentMethodId: 'cash' }, 't1');
    await recordPortfolioPayment({ requestId: 'r2', amountCop: 6_000, branchId: 'b1', customerId: 'c1', paymentMethodId: 'transfer' }, 't1');

    const tallied = desktop.cache.get('t1/user-1/t1:cash-status-current-v2') as CashStatus;
    expect(tallied.sales).toMatchObject({ documentCount: 4, cashSalesCop: 57_000, nonCashSalesCop: 50_000, creditSalesCop: 25_000, totalSalesCop: 132_000, remittanceDocumentCount: 4 });
    expect(tallied.collections).toEqual({ count: 2, cashCop: 8_000, nonCashCop: 6_000, totalCop: 14_000 });
    expect(desktop.cache.get('t1/user-1/t1:cash-status-v2:b1')).toEqual(tallied);

    // 200,000 opening + 57,000 cash sales + 8,000 cash collections.
    const closed = await closeCashRegister(closing(open.session!.id, { '100000': 2, '50000': 1, '10000': 1, '5000': 1 }), 't1');
    expect(closed.session).toMatchObject({ countedCashCop: 265_000, expectedCashCop: 265_000, closingDifferenceCop: 0 });
  });

  it('never costs the sale its place in the outbox when it cannot be tallied', async () => {
    await openCashRegister(opening, 't1');
    desktop.cache.delete('t1/user-1/t1:user-1:commercial-bootstrap-v2');
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    await expect(createSale(sale(30_000), 't1')).resolves.toMatchObject({ offlineQueued: true, operationId: 'op-2' });
    expect((desktop.cache.get('t1/user-1/t1:cash-status-v2:b1') as CashStatus).sales.cashSalesCop).toBe(0);
  });

  it('tells a cash page already open that its branch took the money', async () => {
    await openCashRegister(opening, 't1');
    const heard = vi.fn();
    const unsubscribe = subscribeDataChange('t1', ['cash'], heard);
    await createSale(sale(30_000), 't1');
    unsubscribe();
    expect(heard).toHaveBeenCalled();
  });

  it('waits for the next opening while the branch is not open', async () => {
    await createSale(sale(30_000), 't1');
    expect(desktop.cache.get('t1/user-1/t1:cash-status-v2:b1')).toEqual(unopened);
    const open = await openCashRegister(opening, 't1');
    expect(open.sales.cashSalesCop).toBe(0);
  });
});

describe('an online closing on the desktop', () => {
  const events: string[] = [];
  let releasePush: () => void = () => undefined;

  function cloud(push: CloudSyncTransport['push']): CloudSyncTransport {
    return { registerDevice: async () => undefined, push, pull: async () => ({ events: [], hasMore: false, nextCursor: 0 }) };
  }
  const accepting: CloudSyncTransport['push'] = async (_tenant, _device, operations) => {
    events.push(`push ${operations.map((operation) => operation.id).join(',')}`);
    return { results: operations.map((operation) => ({ operationId: operation.id, status: 'applied' })) } as OfflinePushResult;
  };

  beforeEach(async () => {
    events.length = 0;
    setBrowserOnline(true);
    vi.stubGlobal('fetch', vi.fn(async (url: string) => {
      events.push(`close ${new URL(url).pathname}`);
      return new Response(JSON.stringify({ ...unopened, state: 'closed' }));
    }));
    syncEngine.configureCloudTransport(null);
    syncEngine.setTenant('t1');
    await syncEngine.flush();
  });

  it('goes after the sales still in the outbox', async () => {
    desktop.addPending(2);
    syncEngine.configureCloudTransport(cloud(accepting));
    await closeCashRegister(closing('s1', {}), 't1');
    expect(events).toEqual(['push op-1,op-2', 'close /v1/cash-register/close']);
  });

  it('goes after a run that starts once it was asked for, not only the run in progress', async () => {
    desktop.addPending(1);
    syncEngine.configureCloudTransport(
      cloud(async (...args) => {
        if (events.length === 0) await new Promise<void>((resolve) => (releasePush = resolve));
        return accepting(...args);
      }),
    );
    const running = syncEngine.flush();
    await vi.waitFor(() => expect(desktop.commandsNamed('desktop_offline_claim')).not.toHaveLength(0));
    desktop.addPending(1); // queued after the run in progress claimed its operations
    const closed = closeCashRegister(closing('s1', {}), 't1');
    releasePush();
    await Promise.all([running, closed]);
    expect(events).toEqual(['push op-1', 'push op-2', 'close /v1/cash-register/close']);
  });

  it.each([
    { name: 'the push fails', transport: cloud(async () => { events.push('push failed'); throw new Error('caído'); }), before: ['push failed'] },
    { name: 'no transport is configured', transport: null, before: [] },
  ])('is sent anyway when $name', async ({ transport, before }) => {
    desktop.addPending(1);
    syncEngine.configureCloudTransport(transport);
    await expect(closeCashRegister(closing('s1', {}), 't1')).resolves.toMatchObject({ state: 'closed' });
    expect(events).toEqual([...before, 'close /v1/cash-register/close']);
  });
});

describe('the register of a shift opened offline, back online', () => {
  const statusKey = branchCashStatusKey('t1', 'b1');
  const storedStatus = () => desktop.cache.get(`t1/user-1/${statusKey}`);

  it('shows the queued opening until it is pushed, then the server', async () => {
    const open = await openCashRegister(opening, 't1');
    setBrowserOnline(true);
    const fetchMock = vi.fn(async () => new Response(JSON.stringify(unopened)));
    vi.stubGlobal('fetch', fetchMock);

    await expect(loadRegisterCashStatus('b1', 't1')).resolves.toEqual(open);
    // The server, asked meanwhile, still knows only the register before the opening.
    expect(storedStatus()).toEqual(open);
    await expect(loadRegisterCashStatus('b1', 't1')).resolves.toEqual(open);

    await window.__TENDRAL_IPC__!.invoke('desktop_offline_accept', { input: { operationId: open.session!.id, status: 'applied' } });
    await expect(loadRegisterCashStatus('b1', 't1')).resolves.toMatchObject({ state: 'unopened' });
    expect(storedStatus()).toMatchObject({ state: 'unopened' });
  });

  it('asks the server while the outbox is still being read, and once', async () => {
    setBrowserOnline(true);
    const fetchMock = vi.fn(async () => new Response(JSON.stringify(unopened)));
    vi.stubGlobal('fetch', fetchMock);
    const bridge = window.__TENDRAL_IPC__!;
    const invoke = bridge.invoke;
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    bridge.invoke = async (command, args) => {
      if (command === 'desktop_offline_cache_get' && args.key === statusKey) await held;
      return invoke(command, args);
    };

    const loading = loadRegisterCashStatus('b1', 't1');
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledOnce());
    release();
    await expect(loading).resolves.toMatchObject({ state: 'unopened' });
    expect(fetchMock).toHaveBeenCalledOnce();
  });

  it('shows the server once the queued opening was refused', async () => {
    const open = await openCashRegister(opening, 't1');
    setBrowserOnline(true);
    vi.stubGlobal('fetch', vi.fn(async () => new Response(JSON.stringify(unopened))));
    await window.__TENDRAL_IPC__!.invoke('desktop_offline_conflict', { input: { operationId: open.session!.id, reason: 'x' } });
    await expect(loadRegisterCashStatus('b1', 't1')).resolves.toMatchObject({ state: 'unopened' });
  });
});
