import type { Page } from '@playwright/test';
import { heldPortfolioPayments } from './cash/portfolioPage';
import { exposeDesktopBridge } from './support/desktopDriver';
import { expect, test } from './support/desktopTest';
import { flushUntilNothingWaits, grantDemoOffline, openSignedInHarness } from './support/harnessPage';
import { demoTenantId, demoUser } from './support/standin';

// A payment queued offline spends the customer's cached debt once, through the real bridge
// (tendral-ipc): a second one for the same debt is refused before it queues. When the server
// then refuses the first, because another till was paid the debt meanwhile, the device reads
// the debt again from the server instead of keeping the balance it had lowered.

const payment = (requestId: string, amountCop: number) => ({
  requestId,
  amountCop,
  branchId: 'branch-centro',
  customerId: 'customer-lucia',
  paymentMethodId: 'pm-efectivo',
});

type Cached = { receivables: { id: string; customerId: string; balanceCop: number }[]; customers: { id: string; outstandingBalanceCop: number }[] };

async function cached(page: Page, key: string): Promise<Cached> {
  return page.evaluate((cacheKey) => window.tendralCore.desktopOffline.cacheGet(cacheKey) as Promise<Cached>, key);
}

async function luciaBalances(page: Page) {
  const portfolio = await cached(page, `${demoTenantId}:portfolio-v2`);
  const customers = await cached(page, `${demoTenantId}:${demoUser.id}:commercial-bootstrap-v2`);
  return {
    receivables: Object.fromEntries(portfolio.receivables.filter((entry) => entry.customerId === 'customer-lucia').map((entry) => [entry.id, entry.balanceCop])),
    owed: customers.customers.find((customer) => customer.id === 'customer-lucia')?.outstandingBalanceCop,
  };
}

test('the second payment of a debt is refused offline; a first one the server refuses has the debt read again', async ({ page, context, desktop, browser }) => {
  await exposeDesktopBridge(page, desktop);
  await openSignedInHarness(page);
  await grantDemoOffline(page);
  await page.evaluate(async (tenantId) => {
    await window.tendralCore.loadPortfolio(tenantId);
    await window.tendralCore.loadCommercialBootstrap(tenantId);
    window.tendralCore.syncEngine.setTenant(tenantId);
    window.tendralCore.attachWorkspaceSync(tenantId, false);
  }, demoTenantId);
  expect(await luciaBalances(page)).toEqual({ receivables: { 'receivable-r-000101': 80_000, 'receivable-r-000102': 40_000 }, owed: 120_000 });

  await context.setOffline(true);
  const outcomes = await page.evaluate(
    async ({ tenantId, payments }) => {
      const outcomes: string[] = [];
      for (const request of payments) {
        try {
          await window.tendralCore.recordPortfolioPayment(request, tenantId);
          outcomes.push('queued');
        } catch (refusal) {
          outcomes.push((refusal as Error).message);
        }
      }
      return outcomes;
    },
    { tenantId: demoTenantId, payments: [payment('4a7d0c3e-1b2f-4e5a-9c6d-8f0e1a2b3c01', 100_000), payment('4a7d0c3e-1b2f-4e5a-9c6d-8f0e1a2b3c02', 100_000)] },
  );
  expect(outcomes).toEqual(['queued', 'El abono supera el saldo de las facturas elegidas.']);
  expect(desktop.outboxRows().map((row) => row.kind)).toEqual(['portfolio.payment']);
  expect(await luciaBalances(page)).toEqual({ receivables: { 'receivable-r-000101': 0, 'receivable-r-000102': 20_000 }, owed: 20_000 });

  // Meanwhile another till, online, takes 50,000 of the same debt.
  const { baseURL, storageState } = test.info().project.use;
  const otherTill = await browser.newContext({ baseURL, storageState });
  try {
    const other = await otherTill.newPage();
    await openSignedInHarness(other);
    await other.evaluate(
      ({ tenantId, request }) =>
        window.tendralCore.apiRequest('/v1/portfolio/payments', tenantId, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(request) }),
      { tenantId: demoTenantId, request: payment('4a7d0c3e-1b2f-4e5a-9c6d-8f0e1a2b3c03', 50_000) },
    );
  } finally {
    await otherTill.close();
  }

  // Back online the server refuses the queued 100,000: only 70,000 was still owed.
  await context.setOffline(false);
  expect(await flushUntilNothingWaits(page)).toMatchObject({ conflicts: 1 });
  expect((await heldPortfolioPayments(demoTenantId)).filter((held) => held.customerId === 'customer-lucia').map((held) => held.amountCop)).toEqual([50_000]);
  // What the device would work from offline again is the server's debt, not the lowered one.
  expect(await luciaBalances(page)).toEqual({ receivables: { 'receivable-r-000101': 30_000, 'receivable-r-000102': 40_000 }, owed: 70_000 });
});
