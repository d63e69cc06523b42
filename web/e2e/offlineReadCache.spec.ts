import { exposeDesktopBridge } from './support/desktopDriver';
import { expect, test } from './support/desktopTest';
import { grantDemoOffline, openSignedInHarness } from './support/harnessPage';
import { demoTenantId, demoUser, standin } from './support/standin';

test.beforeEach(({ page, desktop }) => exposeDesktopBridge(page, desktop));

test('the inventory bootstrap of 5,000 products, past the store\'s 1 MiB limit, is cached online and read back offline', async ({ page, context, desktop }) => {
  // The fixture's products and enough generated ones to make 5,000.
  const seeded = (await standin.tenant(demoTenantId)).products.length;
  const productCount = await standin.addProducts(demoTenantId, 5_000 - seeded);
  expect(productCount).toBe(5_000);
  await openSignedInHarness(page);
  await grantDemoOffline(page);

  const online = await page.evaluate(async (tenantId) => {
    const bootstrap = await window.tendralCore.loadInventoryBootstrap(tenantId);
    return { count: bootstrap.products.length, bytes: new TextEncoder().encode(JSON.stringify(bootstrap)).length };
  }, demoTenantId);
  expect(online.count).toBe(5_000);
  expect(online.bytes).toBeGreaterThan(2 * 1_048_576);

  // The store holds a head record under the bootstrap's key, naming its pieces.
  const head = (await desktop.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:inventory-bootstrap-v2` })) as {
    ok: { 'tendral:pieces': { count: number } };
  };
  expect(head.ok['tendral:pieces'].count).toBeGreaterThanOrEqual(3);

  await context.setOffline(true);
  const offline = await page.evaluate(async (tenantId) => {
    window.tendralCore.invalidateInventoryBootstrap(tenantId);
    const bootstrap = await window.tendralCore.loadInventoryBootstrap(tenantId);
    return { count: bootstrap.products.length, last: bootstrap.products.at(-1), first: bootstrap.products[0] };
  }, demoTenantId);
  expect(offline.count).toBe(5_000);
  expect(offline.first).toMatchObject({ id: 'product-cafe', name: 'Café molido 500 g' });
  expect(offline.last).toMatchObject({ reference: 'GEN-004999', name: 'Producto de prueba 4999 — presentación estándar' });
});
