import type { Browser, Page } from '@playwright/test';
import { DesktopDriver, exposeDesktopBridge } from './support/desktopDriver';
import { expect, test } from './support/desktopTest';
import { flushUntilNothingWaits, grantDemoOffline, openSignedInHarness } from './support/harnessPage';
import { remittanceSale } from './support/saleRequests';
import { demoTenantId, standin } from './support/standin';

// A busy day offline, more sales than several claims of the outbox hold,
// drained with no fault at all: each sale reaches the server once and none
// is turned into a conflict by the echo of the device's own work or by the
// sales another till of the branch pushed first.

const saleWithNote = (notes: string) => remittanceSale({ productId: 'product-arroz', quantity: 1, unitPriceCop: 2500 }, { notes });

// Hundreds of sales through the real bridge take longer than a page check.
test.describe.configure({ timeout: 240_000 });

const notesOf = (till: string, count: number) => Array.from({ length: count }, (_, index) => `${till}-${String(index + 1).padStart(3, '0')}`);

/** A till: its own browser storage and its own desktop data folder, signed in and granted online once. */
async function openTill(page: Page, driver: DesktopDriver): Promise<void> {
  await exposeDesktopBridge(page, driver);
  await openSignedInHarness(page);
  await grantDemoOffline(page);
  await page.evaluate((tenantId) => {
    window.tendralCore.syncEngine.setTenant(tenantId);
    window.tendralCore.attachWorkspaceSync(tenantId, false);
  }, demoTenantId);
}

async function sellOffline(page: Page, notes: string[]): Promise<void> {
  await page.context().setOffline(true);
  const queued = await page.evaluate(
    async ({ tenantId, sales }) => {
      for (const sale of sales) await window.tendralCore.createSale(sale as never, tenantId);
      return window.tendralCore.desktopOffline.status();
    },
    { tenantId: demoTenantId, sales: notes.map(saleWithNote) },
  );
  expect(queued).toMatchObject({ pending: notes.length, conflicts: 0 });
}

/** Back online, the engine's runs until nothing of the till waits; gives the outbox's counts. */
async function drain(page: Page) {
  await page.context().setOffline(false);
  return flushUntilNothingWaits(page, 120_000);
}

async function secondTill(browser: Browser) {
  const { baseURL, storageState } = test.info().project.use;
  const context = await browser.newContext({ baseURL, storageState });
  return { context, page: await context.newPage(), driver: new DesktopDriver() };
}

test('250 sales queued offline reach the server once each, with no conflict', async ({ page, desktop }) => {
  // The connection drops while the till asks whether the server takes offline work: the
  // question is asked again once the till is back online, not only at the next sign-in.
  await page.route('**/v1/offline/capabilities', (route) => route.abort('internetdisconnected'), { times: 1 });
  await openTill(page, desktop);
  const notes = notesOf('dia', 250);
  await sellOffline(page, notes);

  expect(await drain(page)).toMatchObject({ conflicts: 0, failed: 0 });
  const { sales } = await standin.tenant(demoTenantId);
  expect(sales.map((sale) => sale.notes).sort()).toEqual(notes);
  expect(await page.evaluate(() => window.tendralCore.syncEngine.getSnapshot())).toMatchObject({ phase: 'synced', conflictCount: 0 });
});

test('two tills of one branch, 120 sales each offline, synced one after the other: 240 sales, no conflict', async ({ page, desktop, browser }) => {
  const other = await secondTill(browser);
  try {
    await openTill(page, desktop);
    await openTill(other.page, other.driver);
    expect(await page.evaluate(() => window.tendralCore.desktopOffline.deviceId())).not.toBe(
      await other.page.evaluate(() => window.tendralCore.desktopOffline.deviceId()),
    );
    await sellOffline(page, notesOf('caja1', 120));
    await sellOffline(other.page, notesOf('caja2', 120));

    expect(await drain(page)).toMatchObject({ conflicts: 0 });
    // The second till pulls the first till's sales as well as the echo of its own.
    expect(await drain(other.page)).toMatchObject({ conflicts: 0 });
    expect(await drain(page)).toMatchObject({ conflicts: 0 });

    const { sales } = await standin.tenant(demoTenantId);
    expect(sales.map((sale) => sale.notes).sort()).toEqual([...notesOf('caja1', 120), ...notesOf('caja2', 120)]);
  } finally {
    await other.context.close();
    await other.driver.close();
  }
});
