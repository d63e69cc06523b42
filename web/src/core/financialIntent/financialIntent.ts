import { readHostedSession } from '../api/hostedClient';
import { apiTexts } from '../api/apiTexts';
import type { ExpectedScope } from '../desktop/desktopRecords';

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

async function intentKey(scope: string, body: Record<string, unknown>): Promise<string> {
  // The ids themselves are not content: a body differing only in them is the same operation.
  const { requestId: _requestId, advanceRequestId: _advanceRequestId, ...content } = body;
  return `${keyPrefix}${scope}:${await sha256Hex(JSON.stringify(content))}`;
}

const userScope = (kind: string, tenantId: string, userId: string) => `${tenantId}:${userId}:${kind}`;

export async function takeFinancialIntent(
  scope: string,
  body: Record<string, unknown>,
  suppliedId?: string,
  storage: IntentStorage = localStorage,
): Promise<FinancialIntent> {
  const key = await intentKey(scope, body);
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
  return takeFinancialIntent(userScope(kind, tenantId, userId), { ...body }, suppliedId, localStorage);
}

// An offline retry of an operation whose online attempt went unconfirmed must
// go out under that attempt's id, or the server may apply it twice: the body
// handed to `enqueue` carries the stored id as its `requestId`. Once the outbox
// holds the retry, the key is released; left behind, it would hand the same id
// to the next operation of equal content, which the server would then answer
// with the old one. Without a stored intent the body goes unchanged and
// nothing is reserved.
export async function queueWithStoredFinancialIntent<Body extends Record<string, unknown>, T>(
  kind: string,
  scope: ExpectedScope,
  body: Body,
  enqueue: (body: Body) => Promise<T>,
): Promise<T> {
  const key = await intentKey(userScope(kind, scope.tenantId, scope.userId), body);
  const storedId = localStorage.getItem(key);
  if (!storedId) return enqueue(body);
  const queued = await enqueue({ ...body, requestId: storedId });
  if (localStorage.getItem(key) === storedId) localStorage.removeItem(key);
  return queued;
}
