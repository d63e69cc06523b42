import { buildSettings } from '../../core/config/buildSettings';
import type { AssistantSession } from './assistantSession';

// The service's answer, or none: the request failed on the way or ran out of time.
export type TenantSupportReply<T> = { answered: false } | { answered: true; status: number; ok: boolean; body: T };

export function tenantSupportUrl(path: string): string {
  return `${buildSettings.tenantSupportBaseUrl}${path}`;
}

/** A body that is not JSON counts as none. */
export async function readJsonOrNone(response: Response): Promise<unknown> {
  const text = await response.text();
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

/**
 * One request with its own time limit, which also covers reading the body; the timer is
 * cleared as soon as the request settles either way.
 */
export async function timedRequest<T>(
  url: string,
  init: RequestInit,
  limitMs: number,
  readBody: (response: Response) => Promise<T>,
): Promise<TenantSupportReply<T>> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), limitMs);
  try {
    const response = await fetch(url, { ...init, signal: controller.signal });
    const body = await readBody(response);
    return { answered: true, status: response.status, ok: response.ok, body };
  } catch {
    return { answered: false };
  } finally {
    clearTimeout(timer);
  }
}

/** A request of the operator to the service: bearer token, tenant and, with a body, JSON. */
export function authorizedRequest<T>(
  session: AssistantSession,
  path: string,
  options: { method: string; body?: unknown },
  limitMs: number,
  readBody: (response: Response) => Promise<T>,
): Promise<TenantSupportReply<T>> {
  const headers = new Headers({ Authorization: `Bearer ${session.accessToken}`, 'x-tenant-id': session.tenantId });
  const init: RequestInit = { method: options.method, headers };
  if (options.body !== undefined) {
    headers.set('Content-Type', 'application/json');
    init.body = JSON.stringify(options.body);
  }
  return timedRequest(tenantSupportUrl(path), init, limitMs, readBody);
}
