import { readHostedSession } from '../api/hostedClient';
import { apiTexts } from '../api/apiTexts';

// One request id per money operation: every retry of the same content (same
// tenant, user, kind and body) sends the same id, also after a reload, until
// the server has confirmed it.

export interface FinancialIntent {
  id: string;
  acknowledge: () => void;
}

export interface IntentStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

const keyPrefix = 'tendral:financial-intent:';

async function sha256Hex(text: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text));
  return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Two windows submitting the same content at once must take the same id.
function underWebLock<T>(name: string, work: () => T): Promise<T> {
  const locks = typeof navigator === 'undefined' ? undefined : navigator.locks;
  if (!locks) return Promise.resolve(work());
  return locks.request(name, () => work()) as Promise<T>;
}

export async function takeFinancialIntent(
  scope: string,
  body: Record<string, unknown>,
  suppliedId?: string,
  storage: IntentStorage = localStorage,
): Promise<FinancialIntent> {
  // The ids themselves are not content: a body differing only in them is the same operation.
  const { requestId: _requestId, advanceRequestId: _advanceRequestId, ...content } = body;
  const key = `${keyPrefix}${scope}:${await sha256Hex(JSON.stringify(content))}`;
  const id = await underWebLock(key, () => {
    const stored = storage.getItem(key) || suppliedId || crypto.randomUUID();
    storage.setItem(key, stored);
    return stored;
  });
  return {
    id,
    acknowledge: () => {
      if (storage.getItem(key) === id) storage.removeItem(key);
    },
  };
}

export async function reserveFinancialIntent(
  kind: string,
  tenantId: string,
  body: Record<string, unknown>,
  suppliedId?: string,
): Promise<FinancialIntent> {
  const session = await readHostedSession();
  const userId = session?.user?.id;
  if (!userId) throw new Error(apiTexts.signInFirst);
  return takeFinancialIntent(`${tenantId}:${userId}:${kind}`, { ...body }, suppliedId, localStorage);
}
