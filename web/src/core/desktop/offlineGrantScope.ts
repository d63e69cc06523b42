import type { ExpectedScope } from './desktopRecords';

// The tenant and user of the offline grant issued (or resumed) during this launch.
// The desktop outbox, cursor and read cache belong to that scope only; a tenant
// switch issues no new grant, so other scopes must not use them. Kept in
// sessionStorage, which lives exactly as long as the launch (and so as long as
// the desktop's active offline session), so that a reload keeps it.
const storageKey = 'tendral-pos:v1:offline-grant-scope';

function sessionStore(): Storage | undefined {
  return typeof sessionStorage === 'undefined' ? undefined : sessionStorage;
}

export function rememberGrantScope(scope: ExpectedScope): void {
  sessionStore()?.setItem(storageKey, JSON.stringify({ tenantId: scope.tenantId, userId: scope.userId }));
}

export function forgetGrantScope(): void {
  sessionStore()?.removeItem(storageKey);
}

export function currentGrantScope(): ExpectedScope | null {
  const text = sessionStore()?.getItem(storageKey);
  if (!text) return null;
  try {
    const value = JSON.parse(text) as Partial<ExpectedScope>;
    return typeof value.tenantId === 'string' && typeof value.userId === 'string'
      ? { tenantId: value.tenantId, userId: value.userId }
      : null;
  } catch {
    return null;
  }
}

export function isGrantScope(tenantId: string, userId: string | undefined): boolean {
  const scope = currentGrantScope();
  return scope !== null && scope.tenantId === tenantId && scope.userId === userId;
}
