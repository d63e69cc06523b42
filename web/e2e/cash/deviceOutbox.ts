import type { DesktopDriver } from '../support/desktopDriver';

/** Operations still on the device in any state short of sent. */
export async function unsentOperations(driver: DesktopDriver): Promise<number> {
  const status = (await driver.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  return status.ok.pending + status.ok.inFlight + status.ok.retryWait + status.ok.conflicts + status.ok.failed;
}
