import { tenantSupportUrl, timedRequest } from './tenantSupportRequest';

const wakeUpLimitMs = 80_000;
let wakingUp: Promise<void> | null = null;

/** Wakes the tenant-support service so the first answer comes sooner; one request at a time, failures ignored. */
export function warmTenantSupport(): Promise<void> {
  wakingUp ??= timedRequest(tenantSupportUrl('/health/live'), { method: 'GET', cache: 'no-store' }, wakeUpLimitMs, async () => undefined).then(
    () => {
      wakingUp = null;
    },
  );
  return wakingUp;
}
