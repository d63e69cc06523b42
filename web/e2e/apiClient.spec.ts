import { expect, test } from '@playwright/test';
import { openSignedInHarness } from './support/harnessPage';
import { demoTenantId, standin } from './support/standin';

test.beforeEach(() => standin.reset());

test('a signed-in operator reads the bootstrap with the bearer token and tenant', async ({ page }) => {
  await openSignedInHarness(page);
  const bootstrap = await page.evaluate((tenantId) => window.tendralCore.loadCommercialBootstrap(tenantId), demoTenantId);
  expect(bootstrap.branches).toEqual([
    { id: 'branch-centro', name: 'Sede Centro', isDefault: true },
    { id: 'branch-chapinero', name: 'Sede Chapinero', isDefault: false },
    { id: 'branch-sur', name: 'Sede Sur', isDefault: false },
  ]);
});

test('a tenant the user does not belong to answers 403', async ({ page }) => {
  await openSignedInHarness(page);
  const failure = await page.evaluate(() =>
    window.tendralCore.apiRequest('/v1/commercial/bootstrap', '0b2f6d1e-3a4c-4e8f-9d1b-5c7a9e3f2b10', {}).catch((error: Error & { status?: number }) => ({ name: error.name, status: error.status })),
  );
  expect(failure).toEqual({ name: 'ApiResponseError', status: 403 });
});

test('injected answers reach the page as the client maps them', async ({ page }) => {
  await openSignedInHarness(page);
  const read = (tenantId: string) =>
    window.tendralCore.apiRequest('/v1/offline/capabilities', tenantId, {}).then(
      (value) => ({ value }),
      (error: Error & { status?: number }) => ({ name: error.name, status: error.status, message: error.message }),
    );
  await standin.inject({ path: '/v1/offline/capabilities', status: 503, body: { error: { message: 'En mantenimiento.' } } });
  expect(await page.evaluate(read, demoTenantId)).toEqual({ name: 'ApiResponseError', status: 503, message: 'En mantenimiento.' });
  await standin.inject({ path: '/v1/offline/capabilities', emptyBody: true });
  expect(await page.evaluate(read, demoTenantId)).toEqual({ name: 'Error', message: 'El servidor no devolvió una respuesta válida.' });
  await standin.inject({ path: '/v1/offline/capabilities', drop: true });
  expect(await page.evaluate(read, demoTenantId)).toMatchObject({ name: 'ApiNetworkError' });
  expect(await page.evaluate(read, demoTenantId)).toEqual({ value: { cloudWorkerReady: true } });
});

test('a data change reaches another window of the app once', async ({ page, context }) => {
  await openSignedInHarness(page);
  const other = await context.newPage();
  await other.goto('/e2e/harness/index.html');
  await expect(other.locator('body[data-ready="true"]')).toBeAttached();
  await other.evaluate((tenantId) => {
    (window as unknown as { heard: number }).heard = 0;
    window.tendralCore.subscribeDataChange(tenantId, ['sales'], () => (window as unknown as { heard: number }).heard++);
  }, demoTenantId);
  await page.evaluate((tenantId) => window.tendralCore.publishDataChange(tenantId, ['sales', 'cash']), demoTenantId);
  await expect.poll(() => other.evaluate(() => (window as unknown as { heard: number }).heard)).toBe(1);
});
