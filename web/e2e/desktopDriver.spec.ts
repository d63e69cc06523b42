import { exitedReply, exposeDesktopBridge } from './support/desktopDriver';
import { expect, test } from './support/desktopTest';

// The driver of the real desktop bridge through a kill -9 and a restart, as the
// crash runs use it: nothing waits forever, and the same data folder comes back.

test('a kill -9 answers the waiting and queued calls at once, and calls after it too', async ({ desktop }) => {
  // A stopped program reads nothing and answers nothing: the call waits for sure.
  process.kill(desktop.pid!, 'SIGSTOP');
  const written = desktop.written('desktop_offline_device_id');
  const waiting = desktop.call('desktop_offline_device_id', {});
  const queued = desktop.call('desktop_offline_device_id', {});
  await written;
  await desktop.kill();
  expect(await waiting).toEqual(exitedReply);
  expect(await queued).toEqual(exitedReply);
  expect(await desktop.call('desktop_offline_device_id', {})).toEqual(exitedReply);
  expect(desktop.pid).toBeUndefined();
});

test('a restart opens the same data folder, and the page relay reaches the new program across a reload', async ({ page, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/e2e/harness/index.html');
  const deviceId = () => page.evaluate(() => window.__TENDRAL_IPC__!.invoke('desktop_offline_device_id', {}));
  const first = await deviceId();
  await desktop.restart();
  expect(await deviceId()).toBe(first);
  await page.reload();
  expect(await deviceId()).toBe(first);
});
