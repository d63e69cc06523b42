import { buildSettings } from '../config/buildSettings';
import { isOfflineDesktop } from '../desktop/desktopBridge';
import { apiAccessGeneration, failIfAccessChanged, resetApiAccess } from './apiAccess';
import { ApiNetworkError, ApiResponseError } from './apiErrors';
import { apiHealthWatch } from './apiHealthWatch';
import { apiTexts } from './apiTexts';
import { recordsAsTheyArrive } from './recordsAsTheyArrive';
import { getSupabaseClient } from './hostedClient';

const noBody = Symbol('no body');

function isCancellation(error: unknown, signal: AbortSignal | null | undefined): boolean {
  return Boolean(signal?.aborted) || (error instanceof Error && error.name === 'AbortError');
}

// fetch rejects with a TypeError when nothing could be sent or no answer came;
// the health watch then asks whether the server is still there.
function sendFailure(error: unknown, signal: AbortSignal | null | undefined): unknown {
  if (isCancellation(error, signal) || !(error instanceof TypeError)) return error;
  apiHealthWatch.reportNoAnswer();
  return new ApiNetworkError();
}

/**
 * How an answer's body is read: whole once it is in, or decoded, and the records of the list it
 * starts with parsed, as its pieces arrive. The window's engine decodes a whole text only once its
 * last byte is in, and parsing a year's sales report (40 MB) after that took it 250-330 ms more;
 * for the usual answers of a few kilobytes reading the pieces gains nothing.
 */
export type BodyReading = 'whole' | 'as-it-arrives';

interface ReadBody {
  empty: boolean;
  parse(): unknown;
}

async function readWhole(response: Response): Promise<ReadBody> {
  const text = await response.text();
  return { empty: !text, parse: () => JSON.parse(text) as unknown };
}

async function readAsItArrives(response: Response): Promise<ReadBody> {
  const body = recordsAsTheyArrive();
  let length = 0;
  const add = (piece: string) => {
    length += piece.length;
    body.add(piece);
  };
  if (!response.body) {
    add(await response.text());
  } else {
    const reader = response.body.getReader();
    const decoder = new TextDecoder();
    for (let read = await reader.read(); !read.done; read = await reader.read()) add(decoder.decode(read.value, { stream: true }));
    add(decoder.decode());
  }
  return { empty: length === 0, parse: () => body.finish() };
}

async function readJsonBody(response: Response, signal: AbortSignal | null | undefined, reading: BodyReading): Promise<unknown> {
  let body: ReadBody;
  try {
    body = await (reading === 'whole' ? readWhole(response) : readAsItArrives(response));
  } catch (error) {
    throw sendFailure(error, signal);
  }
  if (body.empty) return noBody;
  try {
    return body.parse();
  } catch {
    return noBody;
  }
}

function errorMessageOf(body: unknown): string {
  if (typeof body === 'object' && body !== null && 'error' in body) {
    const error = (body as { error: unknown }).error;
    if (typeof error === 'object' && error !== null && 'message' in error) {
      const message = (error as { message: unknown }).message;
      if (typeof message === 'string' && message) return message;
    }
  }
  return apiTexts.defaultFailure;
}

function isUnusableSuccess(body: unknown): boolean {
  return body === noBody || body === null || body === false || body === 0 || body === '';
}

// The single gateway to the remote API server.
export async function apiRequest<T = unknown>(path: string, tenantId: string, options: RequestInit, reading: BodyReading = 'whole'): Promise<T> {
  const client = getSupabaseClient();
  if (!client || !tenantId) throw new Error(apiTexts.notConfigured);
  const { data } = await client.auth.getSession();
  const session = data.session;
  // A device unlocked offline has no hosted session (it lives with the window that signed in):
  // what needs the server cannot be reached from it, which is what the operator is told.
  if (!session) throw isOfflineDesktop() ? new ApiNetworkError() : new ApiResponseError(401, apiTexts.signInFirst);
  const generation = apiAccessGeneration;

  const headers = new Headers(options.headers);
  headers.set('Authorization', `Bearer ${session.access_token}`);
  headers.set('x-tenant-id', tenantId);

  let response: Response;
  try {
    response = await fetch(`${buildSettings.remoteApiBaseUrl}${path}`, { ...options, headers });
  } catch (error) {
    throw sendFailure(error, options.signal);
  }
  const body = await readJsonBody(response, options.signal, reading);
  apiHealthWatch.reportAnswered();

  if (response.status < 200 || response.status > 299) {
    if (response.status === 401 || response.status === 403) {
      await resetApiAccess({ tenantId, userId: session.user.id });
    }
    throw new ApiResponseError(response.status, errorMessageOf(body));
  }
  if (isUnusableSuccess(body)) throw new Error(apiTexts.invalidAnswer);
  const method = (options.method ?? 'GET').toUpperCase();
  if (method === 'GET') failIfAccessChanged(generation);
  return body as T;
}

// A JSON write through the gateway.
export function apiWrite<T = unknown>(method: string, path: string, tenantId: string, body: unknown): Promise<T> {
  return apiRequest<T>(path, tenantId, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
}
