import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeDesktop } from '../../test-support/fakeDesktop';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap, loadCommercialBootstrap, loadInventoryBootstrap } from '../api/bootstrapCaches';
import { subscribeDataChange } from '../bus/dataChangeBus';
import type { Receivable } from '../records/receivableRecord';
import { provideSaleTotal } from '../records/saleTotal';
import type { CreateSaleRequest } from '../records/writeRequests';
import { loadPortfolio } from './cachedReads';
import { createInventoryMovement, createSale, recordPortfolioPayment } from './offlineWrites';
import type { CachedPortfolio } from './portfolioSpending';

// Offline writes through the real routing and a fake desktop: what each one leaves in the read
// cache for the next screen, and the second write that finds the balance already spent.

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const portfolioKey = 't1/user-1/t1:portfolio-v2';
const commercialKey = 't1/user-1/t1:user-1:commercial-bootstrap-v2';
const inventoryKey = 't1/user-1/t1:user-1:inventory-bootstrap-v2';

function invoice(id: string, issuedAt: string, dueAt: string, balanceCop: number): Receivable {
  return {
    id,
    saleId: `sale-${id}`,
    saleNumber: id,
    customerId: 'lucia',
    customerName: 'Lucía Restrepo',
    customerDocumentNumber: '1020304050',
    issuedAt,
    dueAt,
    installmentCount: 1,
    principalCop: balanceCop,
    interestCop: 0,
    totalDueCop: balanceCop,
    paidCop: 0,
    balanceCop,
    status: 'current',
  };
}

const portfolio = {
  receivables: [invoice('R-102', '2026-02-15T15:00:00Z', '2099-01-01', 40_000), invoice('R-101', '2026-01-30T15:00:00Z', '2099-01-01', 80_000)],
  summary: { totalBalanceCop: 120_000 },
};
const bootstrap = {
  branches: [{ id: 'b1', name: 'Sede Centro', isDefault: true }],
  paymentMethods: [
    { id: 'cash', name: 'Efectivo', isDefault: true },
    { id: 'credit', name: 'Crédito propio' },
  ],
  customers: [
    { id: 'lucia', name: 'Lucía Restrepo', documentNumber: '1020304050', outstandingBalanceCop: 120_000 },
    { id: 'andres', name: 'Andrés Mejía', outstandingBalanceCop: 0 },
  ],
  creditSettings: { enabled: true, paymentMethodId: 'credit', termDays: 30, blockOverdueSales: true, limitActiveCreditSales: true, maxActiveCreditSales: 3 },
};
const inventory = {
  products: [{ id: 'cafe', name: 'Café', stock: 45, locationStock: { l1: 40, l2: 5 }, priceLists: [] }],
  groups: [],
  locations: [],
  priceLists: [],
  costsVisible: true,
};

const payment = (requestId: string, amountCop: number) => ({ requestId, amountCop, branchId: 'b1', customerId: 'lucia', paymentMethodId: 'cash' });

function creditSale(quantity: number): CreateSaleRequest {
  return {
    branchId: 'b1',
    customerId: 'lucia',
    documentType: 'remittance',
    invoiceDiscountPercent: 0,
    lines: [{ discountPercent: 0, productId: 'cafe', quantity, unitPriceCop: 10_000 }],
    locationId: 'l1',
    paymentMethodId: 'credit',
    priceListId: 'pl1',
    receivedCop: 0,
    sellerId: 's1',
  };
}

const balances = (value: unknown) => Object.fromEntries((value as CachedPortfolio).receivables.map((entry) => [entry.id, entry.balanceCop]));
const owedBy = (value: unknown, customerId: string) =>
  (value as typeof bootstrap).customers.find((customer) => customer.id === customerId)?.outstandingBalanceCop;
const kinds = () => [...desktop.operations.values()].map((entry) => entry.operation.kind);

let desktop: FakeDesktop;

beforeEach(() => {
  desktop = installSignedInDesktop(false);
  invalidateCommercialBootstrap('t1');
  invalidateInventoryBootstrap('t1');
  desktop.cache.set(portfolioKey, portfolio);
  desktop.cache.set(commercialKey, bootstrap);
  desktop.cache.set(inventoryKey, inventory);
  provideSaleTotal((request) => request.lines.reduce((sum, line) => sum + line.unitPriceCop * line.quantity, 0));
});
afterEach(() => {
  vi.useRealTimers();
  removeSignedInDesktop();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('two payments for the same debt queued offline together', () => {
  it('queue once: the second finds the debt already lowered and is refused', async () => {
    // A screen that read the customers a moment ago keeps them in memory.
    await loadCommercialBootstrap('t1');
    const heard = vi.fn();
    const unsubscribe = subscribeDataChange('t1', ['portfolio', 'commercial'], heard);
    const outcomes = await Promise.allSettled([recordPortfolioPayment(payment('r1', 100_000), 't1'), recordPortfolioPayment(payment('r2', 100_000), 't1')]);
    unsubscribe();

    expect(outcomes.map((outcome) => outcome.status)).toEqual(['fulfilled', 'rejected']);
    expect((outcomes[1] as PromiseRejectedResult).reason).toEqual(new Error('El abono supera el saldo de las facturas elegidas.'));
    expect(kinds()).toEqual(['portfolio.payment']);
    // What "Cartera", the customer's figures and the payment dialog read next.
    expect(balances(await loadPortfolio('t1'))).toEqual({ 'R-101': 0, 'R-102': 20_000 });
    expect(owedBy(await loadCommercialBootstrap('t1'), 'lucia')).toBe(20_000);
    expect(heard).toHaveBeenCalled();

    await recordPortfolioPayment(payment('r3', 20_000), 't1');
    expect(balances(desktop.cache.get(portfolioKey))).toEqual({ 'R-101': 0, 'R-102': 0 });
    expect(kinds()).toEqual(['portfolio.payment', 'portfolio.payment']);
  });
});

describe('credit sales queued offline', () => {
  it('spend the customer’s credit and the stock, and the sale past the limit of invoices is refused before it queues', async () => {
    // The day the fake desktop stamps its operations.
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2025-03-04T02:00:00Z'));
    await loadInventoryBootstrap('t1');
    await createSale(creditSale(2), 't1');
    await expect(createSale(creditSale(1), 't1')).rejects.toThrow(
      'El cliente ya tiene 3 facturas a crédito pendientes: no puede recibir otro crédito. Cobra con otro medio de pago.',
    );
    expect(kinds()).toEqual(['sale.create']);

    const receivables = (desktop.cache.get(portfolioKey) as CachedPortfolio).receivables;
    expect(receivables).toHaveLength(3);
    expect(receivables[2]).toMatchObject({ saleId: 'op-1', customerId: 'lucia', balanceCop: 20_000, saleNumber: 'Por sincronizar' });
    expect(owedBy(desktop.cache.get(commercialKey), 'lucia')).toBe(140_000);
    // The sale screen's next read of the catalogue, past its memory, has the first sale's units out.
    expect((await loadInventoryBootstrap('t1')).products[0]).toMatchObject({ stock: 43, locationStock: { l1: 38, l2: 5 } });
  });

  it('an entry queued offline adds to the stock the next sale is checked against', async () => {
    await createInventoryMovement({ requestId: 'm1', effectiveDate: '2026-03-10', kind: 'entry', locationId: 'l1', lines: [{ productId: 'cafe', quantity: 2.5 }] }, 't1');
    expect(kinds()).toEqual(['inventory.movement']);
    await vi.waitFor(() => expect((desktop.cache.get(inventoryKey) as typeof inventory).products[0]).toMatchObject({ stock: 47.5, locationStock: { l1: 42.5, l2: 5 } }));
  });
});
