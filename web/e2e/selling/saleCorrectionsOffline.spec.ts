import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoOwner, demoTenant, demoTenantId, standin } from '../support/standin';
import { CorrectionEditorPage } from './correctionEditorPage';
import { CorrectionsPage, heldCorrections } from './correctionsPage';

// A correction on the real desktop bridge (tendral-ipc) when the connection drops while its
// last review is open: the save is refused before any request, and the device queues nothing,
// because a correction must check inventory and cash on the server.

test('offline, "Guardar corrección · F2" shows the offline message, sends nothing and queues nothing', async ({ page, context, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoOwner.username, demoOwner.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);

  const corrections = await CorrectionsPage.open(page);
  await corrections.recentSale('REM-000110').click();
  const editor = new CorrectionEditorPage(page, corrections.panel, 'REM-000110');
  await editor.addProduct('Gaseosa 400 ml', '1');
  await editor.validate();
  await editor.writeNote('Faltó una gaseosa en la remisión.');
  const sent: string[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/corrections')) sent.push(request.url());
  });

  await context.setOffline(true);
  await editor.saveButton().click();
  await expect(editor.saveError()).toHaveText('Conéctate para modificar esta remisión y comprobar inventario y caja.');
  await page.keyboard.press('F2');
  await expect(editor.saveError()).toHaveText('Conéctate para modificar esta remisión y comprobar inventario y caja.');
  await expect(editor.dialog).toBeVisible();

  expect(sent).toEqual([]);
  expect((await standin.requests()).filter((request) => request.method === 'POST' && request.path.endsWith('/corrections'))).toEqual([]);
  const status = (await desktop.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  expect(status.ok.pending + status.ok.inFlight + status.ok.retryWait + status.ok.conflicts + status.ok.failed).toBe(0);
  const held = await heldCorrections(demoTenantId);
  expect([held.saleOf('sale-rem-000110')?.totalCop, held.saleCorrections]).toEqual([11_900, []]);
});
