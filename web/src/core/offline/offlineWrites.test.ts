import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setBrowserOnline, type FakeDesktop } from '../../test-support/fakeDesktop';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import type { CashStatus } from '../records/cashRecords';
import type { CreateSaleRequest, PortfolioPaymentRequest } from '../records/writeRequests';
import { isOfflineQueued } from '../sync/syncRecords';
import { closeCashRegister, createSale, openCashRegister, recordPortfolioPayment } from './offlineWrites';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const sale: CreateSaleRequest = {
  requestId: 'page-request',
  branchId: 'b1',
  customerId: 'c1',
  locationId: 'l1',
  sellerId: 's1',
  priceListId: 'pl1',
  documentType: 'remittance',
  invoiceDiscountPercent: 0,
  lines: [{ discountPercent: 0, productId: 'p1', quantity: 1, unitPriceCop: 5000 }],
  paymentMethodId: 'cash',
  receivedCop: 5000,
};
const cachedStatus = {
  state: 'closed',
  expectedOpeningCop: 150_000,
  session: { id: 'old', shiftNumber: 4, branchId: 'b1' },
  dailySummary: { branchName: 'Sede Centro' },
} as unknown as CashStatus;
let desktop: FakeDesktop;

beforeEach(() => {
  desktop = installSignedInDesktop(false);
});
afterEach(() => {
  removeSignedInDesktop();
  localStorage.clear();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('offline sale', () => {
  it.each([
    { name: 'for an order', extra: { orderId: 'o1' }, text: 'Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.' },
    { name: 'with an advance', extra: { advanceRequestId: 'page-request' }, text: 'Conéctate para usar un anticipo. El saldo debe verificarse antes de guardar la venta.' },
  ])('is refused $name before anything is queued', async ({ extra, text }) => {
    await expect(createSale({ ...sale, ...extra }, 't1')).rejects.toThrow(text);
    expect(desktop.operations.size).toBe(0);
  });

  it.each([
    { documentType: 'electronic' as const, dianStatus: 'pending_sync' },
    { documentType: 'remittance' as const, dianStatus: undefined },
  ])('queues a $documentType sale with its page request id in the payload', async ({ documentType, dianStatus }) => {
    const result = await createSale({ ...sale, documentType }, 't1');
    expect(isOfflineQueued(result)).toBe(true);
    expect(result).toEqual({ ...(dianStatus ? { dianStatus } : {}), offlineQueued: true, operationId: 'op-1', queuedAt: expect.any(String) });
    expect(desktop.commandsNamed('desktop_offline_enqueue')).toEqual([
      { input: { aggregateKey: 'branch:b1:sales', baseVersion: 0, kind: 'sale.create', payload: { ...sale, documentType } } },
    ]);
    expect(localStorage.length).toBe(0);
  });

  it('for a tenant other than the grant\'s takes the online road', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => { throw new TypeError('offline'); }));
    await expect(createSale(sale, 't2')).rejects.toThrow('No pudimos conectar con el servidor. Revisa la conexión.');
    expect(desktop.operations.size).toBe(0);
  });
});

const payment: PortfolioPaymentRequest = { requestId: 'page-request', amountCop: 1000, branchId: 'b1', customerId: 'c1', paymentMethodId: 'cash' };

describe.each([
  { name: 'sale', write: createSale, request: sale as unknown as Record<string, unknown>, path: '/v1/sales' },
  { name: 'portfolio payment', write: recordPortfolioPayment, request: payment as unknown as Record<string, unknown>, path: '/v1/portfolio/payments' },
])('a $name retried offline after an unconfirmed online attempt', ({ write, request, path }) => {
  const send = (requestId: string) => (write as (r: unknown, t: string) => Promise<unknown>)({ ...request, requestId }, 't1');
  let sentIds: string[];

  beforeEach(() => {
    sentIds = [];
    vi.stubGlobal('fetch', vi.fn(async (url: string, init: RequestInit) => {
      expect(url).toContain(path);
      sentIds.push((JSON.parse(init.body as string) as { requestId: string }).requestId);
      return new Response('{"error":{"message":"Servicio no disponible."}}', { status: 503 });
    }));
  });

  async function failOnline(requestId: string): Promise<void> {
    setBrowserOnline(true);
    await expect(send(requestId)).rejects.toThrow('Servicio no disponible.');
    setBrowserOnline(false);
  }

  it('queues the id the online attempt sent, and a later one of the same content gets a new id', async () => {
    await failOnline('first-dialog');
    await send('second-dialog');
    const [queued] = desktop.commandsNamed('desktop_offline_enqueue') as { input: { payload: Record<string, unknown> } }[];
    expect(queued!.input.payload).toEqual({ ...request, requestId: 'first-dialog' });
    expect(localStorage.length).toBe(0);

    await failOnline('third-dialog');
    expect(sentIds).toEqual(['first-dialog', 'third-dialog']);
  });

  it('keeps the id for the next attempt when the outbox refuses it', async () => {
    await failOnline('first-dialog');
    desktop.refuseNext('desktop_offline_enqueue', 'no active offline session');
    await expect(send('second-dialog')).rejects.toBe('no active offline session');
    await failOnline('third-dialog');
    expect(sentIds).toEqual(['first-dialog', 'first-dialog']);
  });
});

describe('offline cash register', () => {
  it('opens from the cached status with the business date of Bogota', async () => {
    desktop.cache.set('t1/user-1/t1:cash-status-v2:b1', cachedStatus);
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2025-03-04T02:00:00Z')); // 21:00 on 3 March in Bogota
    const status = await openCashRegister(
      { branchId: 'b1', counts: { '50000': 2, 'coin-1000': 3, '500': 4 }, registerName: '', responsibleName: 'Ana' },
      't1',
    );
    expect(status.state).toBe('open');
    expect(status.session).toMatchObject({
      id: 'op-1',
      branchName: 'Sede Centro',
      businessDate: '2025-03-03',
      openedAt: '2025-03-04T02:00:00.000Z',
      registerName: 'Caja 1',
      shiftNumber: 5,
      countedCashCop: 105_000,
      openingCountedCop: 105_000,
      expectedCashCop: 150_000,
      openingDifferenceCop: -45_000,
      bankDepositEnabled: false,
    });
    expect(desktop.cache.get('t1/user-1/t1:cash-status-current-v2')).toEqual(status);
    expect(desktop.cache.get('t1/user-1/t1:cash-status-v2:b1')).toEqual(status);
  });

  it('refuses to open a branch never read online', async () => {
    await expect(openCashRegister({ branchId: 'b9', counts: {}, registerName: 'Caja', responsibleName: 'Ana' }, 't1'))
      .rejects.toThrow('Abre esta caja una vez con conexión antes de usarla offline.');
    expect(desktop.operations.size).toBe(0);
  });

  it('closes only the session cached as current', async () => {
    desktop.cache.set('t1/user-1/t1:cash-status-current-v2', { ...cachedStatus, state: 'open' });
    const close = { counts: {}, otherIncome: [], cashExpenses: [], safeguardedCashCop: 10, baseForNextDayCop: 90, bankDepositEnabled: true, justification: ' ok ' };
    await expect(closeCashRegister({ ...close, sessionId: 'another' }, 't1')).rejects.toThrow('No encontramos esta caja abierta en este equipo.');
    const closed = await closeCashRegister({ ...close, sessionId: 'old' }, 't1');
    expect(closed).toMatchObject({ state: 'closed', expectedOpeningCop: 90, session: { status: 'closed', baseForNextDayCop: 90, justification: ' ok ', bankDepositEnabled: true } });
    expect(desktop.cache.get('t1/user-1/t1:cash-status-v2:b1')).toEqual(closed);
    expect(desktop.commandsNamed('desktop_offline_enqueue')[0]).toMatchObject({ input: { kind: 'cash.close', aggregateKey: 'cash-session:old' } });
  });
});

describe('online writes', () => {
  it('send a portfolio payment with the reserved request id and release it after the answer', async () => {
    setBrowserOnline(true);
    const fetchMock = vi.fn(async () => new Response('{"payment":{"id":"p"}}'));
    vi.stubGlobal('fetch', fetchMock);
    const request = { requestId: 'dialog-id', amountCop: 1000, branchId: 'b1', customerId: 'c1', paymentMethodId: 'cash' };
    await expect(recordPortfolioPayment(request, 't1')).resolves.toEqual({ payment: { id: 'p' } });
    const init = (fetchMock.mock.calls[0] as unknown as [string, RequestInit])[1];
    expect(JSON.parse(init.body as string)).toEqual(request);
    expect(localStorage.length).toBe(0);
    expect(desktop.operations.size).toBe(0);
  });
});
