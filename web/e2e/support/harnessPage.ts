import { expect, type Page } from '@playwright/test';
import { demoTenantId, demoUser } from './standin';

// Opens the harness page and signs the demo operator in at the hosted service.
export async function openSignedInHarness(page: Page): Promise<void> {
  await page.goto('/e2e/harness/index.html');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  const error = await page.evaluate(async ({ email, password }) => {
    const result = await window.tendralCore.getSupabaseClient()!.auth.signInWithPassword({ email, password });
    return result.error?.message ?? null;
  }, demoUser);
  expect(error).toBeNull();
}

// Grants the demo operator this device's offline session (as an online sign-in
// in the desktop shell does) through the page's bridge.
export async function grantDemoOffline(page: Page) {
  return page.evaluate(
    ({ tenantId, user }) =>
      window.tendralCore.desktopOffline.grant({
        tenantId,
        userId: user.id,
        loginIdentifier: user.email,
        offlineUnlockSecret: user.password,
        permissionSnapshot: { version: 1, selectedTenantId: tenantId },
        expiresAt: new Date(Date.now() + 24 * 3600 * 1000).toISOString(),
      }),
    { tenantId: demoTenantId, user: demoUser },
  );
}

// Runs the page's sync engine, as its triggers would, until nothing of the device waits to be
// sent; gives the outbox's counts then. A run that never ends or never pushes shows, when the
// wait gives up, what the engine said of itself.
export async function flushUntilNothingWaits(page: Page, timeout = 30_000) {
  await expect
    .poll(
      () =>
        page.evaluate(async () => {
          await window.tendralCore.syncEngine.flush();
          const status = await window.tendralCore.desktopOffline.status();
          const { phase, runFailure } = window.tendralCore.syncEngine.getSnapshot();
          return { waiting: status.pending + status.inFlight + status.retryWait, phase, runFailure };
        }),
      { timeout, intervals: [500] },
    )
    .toMatchObject({ waiting: 0 });
  return page.evaluate(() => window.tendralCore.desktopOffline.status());
}
