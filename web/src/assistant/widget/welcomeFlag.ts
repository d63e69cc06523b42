// Whether this browser already greeted a tenant with the long welcome. A blank tenant id is
// never greeted for good, and a browser that refuses storage simply greets again.

const keyPrefix = 'tendral-pos:support-welcome:v1';

function keyOf(tenantId: string): string {
  return `${keyPrefix}:${encodeURIComponent(tenantId)}`;
}

export function welcomeSeen(tenantId: string): boolean {
  if (!tenantId.trim()) return false;
  try {
    return window.localStorage.getItem(keyOf(tenantId)) === 'true';
  } catch {
    return false;
  }
}

export function markWelcomeSeen(tenantId: string): void {
  if (!tenantId.trim()) return;
  try {
    window.localStorage.setItem(keyOf(tenantId), 'true');
  } catch {
    // Nothing to keep it in: the next visit greets again.
  }
}
