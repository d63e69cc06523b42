import { exposeDesktopBridge } from './support/desktopDriver';
import { expect, test } from './support/desktopTest';
import { flushUntilNothingWaits, grantDemoOffline, openSignedInHarness } from './support/harnessPage';
import { remittanceSale } from './support/saleRequests';
import { demoTenantId, demoUser, standin } from './support/standin';

test.beforeEach(({ page, desktop }) => exposeDesktopBridge(page, desktop));

const sale = remittanceSale(
  { productId: 'product-cafe', quantity: 2, unitPriceCop: 21000 },
  { requestId: '3f0c5b2a-8d4e-4f6a-9b1c-7e2d5a8f9c01' },
);
const opening = {
  branchId: 'branch-centro',
  counts: { '100000': 2 },
  registerName: 'Sede Centro',
  responsibleName: 'Ana Gómez',
};

test('writes queued offline reach the server exactly once although the first push answer is lost', async ({ page, context }) => {
  await openSignedInHarness(page);
  const session = await grantDemoOffline(page);
  expect(session).toMatchObject({ tenantId: demoTenantId, userId: demoUser.id });

  // Online once: the branch's cash status lands in the desktop read cache.
  await page.evaluate(async (tenantId) => {
    await window.tendralCore.loadCashStatus('branch-centro', tenantId);
    window.tendralCore.syncEngine.setTenant(tenantId);
    window.tendralCore.attachWorkspaceSync(tenantId, false);
  }, demoTenantId);
  // A first run once the transport is ready (device registered, nothing to push,
  // one pull). A flush asked for during the tenant's own first run joins that
  // run, so ask as the 15-second timer would until the run has reached the server.
  const paths = async () => (await standin.requests()).map((request) => request.path);
  await expect
    .poll(async () => {
      await page.evaluate(() => window.tendralCore.syncEngine.flush());
      return paths();
    })
    .toContain('/v1/offline/pull');

  await context.setOffline(true);
  const queued = await page.evaluate(
    async ({ tenantId, sale, opening }) => ({
      sale: await window.tendralCore.createSale(structuredClone(sale) as never, tenantId),
      cash: await window.tendralCore.openCashRegister(opening, tenantId),
      status: await window.tendralCore.desktopOffline.status(),
    }),
    { tenantId: demoTenantId, sale, opening },
  );
  expect(queued.sale).toMatchObject({ offlineQueued: true });
  expect(queued.cash).toMatchObject({ state: 'open', session: { responsibleName: 'Ana Gómez', openingCountedCop: 200000 } });
  expect(queued.status).toMatchObject({ pending: 2 });
  expect((await standin.tenant(demoTenantId)).operations).toHaveLength(0);

  // The first push is applied by the server but its answer never arrives.
  await standin.inject({ path: '/v1/offline/push', method: 'POST', drop: true });
  await context.setOffline(false);
  await expect.poll(paths).toContain('/v1/offline/push');

  // The operations wait for their retry; flush until the outbox is empty.
  expect(await flushUntilNothingWaits(page)).toMatchObject({ conflicts: 0, failed: 0 });

  // The lost answer made the engine push the same operations again.
  expect((await paths()).filter((path) => path === '/v1/offline/push').length).toBeGreaterThanOrEqual(2);
  const held = await standin.tenant(demoTenantId);
  const operationIds = held.operations.map((operation) => operation.operationId);
  expect(operationIds).toHaveLength(2);
  expect(new Set(operationIds).size).toBe(2);
  expect(held.events.map((event) => event.kind)).toEqual(['sale.create', 'cash.open']);
  expect(held.sales).toHaveLength(1);
  expect(held.cash['branch-centro']!.state).toBe('open');
  expect(await page.evaluate(() => window.tendralCore.syncEngine.getSnapshot())).toMatchObject({ pendingCount: 0, phase: 'synced' });
});
