import { desktopOffline } from './desktopOffline';
import type { ExpectedScope, JsonObject } from './desktopRecords';
import { joinPieces, piecesHeadOf, pieceKeyOf, planCacheWrite } from './readCacheChunks';

// The desktop read cache for values of any size: a value past the store's
// limit goes in pieces (see readCacheChunks.ts); callers see one value per key.

async function pieceKeyPrefix(key: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(key));
  const hex = Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
  return `piece:${hex}:`;
}

// Writes of one key in this window run one after the other, so two answers
// stored at once cannot leave a head pointing at the other's pieces.
const writesByKey = new Map<string, Promise<unknown>>();

async function writeSteps(key: string, value: JsonObject, scope: ExpectedScope | undefined): Promise<void> {
  const steps = planCacheWrite(key, value, { version: crypto.randomUUID(), keyPrefix: await pieceKeyPrefix(key) });
  for (const step of steps) await desktopOffline.cachePut(step.key, step.value, scope);
}

export function putCachedValue(key: string, value: JsonObject, scope?: ExpectedScope): Promise<void> {
  const previous = writesByKey.get(key) ?? Promise.resolve();
  const write = previous.catch(() => undefined).then(() => writeSteps(key, value, scope));
  writesByKey.set(key, write);
  const forget = () => {
    if (writesByKey.get(key) === write) writesByKey.delete(key);
  };
  void write.then(forget, forget);
  return write;
}

export async function getCachedValue<T>(key: string, scope?: ExpectedScope): Promise<T | null> {
  const stored = await desktopOffline.cacheGet<T>(key, scope);
  const head = piecesHeadOf(stored);
  if (!head) return stored ?? null;
  const pieces: unknown[] = [];
  for (let index = 0; index < head.count; index += 1) {
    pieces.push(await desktopOffline.cacheGet(pieceKeyOf(head, index), scope));
  }
  const whole = joinPieces<T>(head, pieces);
  if (whole === null) console.warn(`desktop read cache: the pieces of "${key}" are incomplete or of another version; read as a miss`);
  return whole;
}
