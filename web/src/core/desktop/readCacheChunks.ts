// The desktop read cache refuses a value whose JSON text passes 1 MiB. A larger
// value (the inventory bootstrap of a shop with a few thousand products) is kept
// as pieces of its JSON text under derived keys, written first, and a head record
// under the value's own key, written last, that names them:
//
//   head:  {"tendral:pieces": {"version": "<uuid>", "count": 3, "keyPrefix": "piece:<sha-256 of the key>:"}}
//   piece: {"tendral:piece": {"version": "<uuid>", "index": 0}, "text": "<part of the JSON text>"}
//
// A reader takes the head first and accepts only pieces carrying the head's
// version at their own index, so a write in progress, or one that stopped half
// way, reads as a miss and never as a mix of two versions. A value that fits is
// stored whole, as it always was. Piece keys are stable per key, so a new write
// replaces the old pieces instead of piling up new ones.

const cacheValueLimitBytes = 1_048_576;

// Room for the piece's own members and any difference in how the store writes
// numbers or escapes, so that a value measured here as fitting also fits there.
const wrapperMarginBytes = 16_384;

export interface CacheLimits {
  valueBytes: number;
  marginBytes: number;
}

const desktopCacheLimits: CacheLimits = { valueBytes: cacheValueLimitBytes, marginBytes: wrapperMarginBytes };

const headMember = 'tendral:pieces';
const pieceMember = 'tendral:piece';

export interface PiecesHead {
  version: string;
  count: number;
  keyPrefix: string;
}

export interface CacheWriteStep {
  key: string;
  value: Record<string, unknown>;
}

const encoder = new TextEncoder();

export function jsonByteLength(value: unknown): number {
  return encoder.encode(JSON.stringify(value)).length;
}

// Bytes that one UTF-16 unit of the text adds once the text is written inside
// a JSON string: the quotation mark and the reverse solidus gain an escape.
// JSON text holds no raw control characters, so no other escape occurs.
function escapedUnitBytes(unit: number): number {
  if (unit === 0x22 || unit === 0x5c) return 2;
  if (unit < 0x80) return 1;
  if (unit < 0x800) return 2;
  if (unit >= 0xd800 && unit <= 0xdfff) return 2; // half of a four-byte pair
  return 3;
}

function isHighSurrogate(unit: number): boolean {
  return unit >= 0xd800 && unit <= 0xdbff;
}

// Cuts the text into parts whose escaped size stays within the budget, never
// between the two halves of a surrogate pair (the store refuses lone halves).
export function splitJsonText(text: string, budgetBytes: number): string[] {
  const parts: string[] = [];
  let start = 0;
  let bytes = 0;
  for (let index = 0; index < text.length; index += 1) {
    const unit = text.charCodeAt(index);
    const width = isHighSurrogate(unit) ? 2 : 1;
    const cost = width === 2 ? 4 : escapedUnitBytes(unit);
    if (bytes + cost > budgetBytes && index > start) {
      parts.push(text.slice(start, index));
      start = index;
      bytes = 0;
    }
    bytes += cost;
    index += width - 1;
  }
  if (start < text.length) parts.push(text.slice(start));
  return parts;
}

// The writes that store the value under the key, in the order they must run.
export function planCacheWrite(
  key: string,
  value: Record<string, unknown>,
  piece: { version: string; keyPrefix: string },
  limits: CacheLimits = desktopCacheLimits,
): CacheWriteStep[] {
  const text = JSON.stringify(value);
  if (encoder.encode(text).length <= limits.valueBytes - limits.marginBytes) return [{ key, value }];
  const parts = splitJsonText(text, limits.valueBytes - limits.marginBytes);
  const pieces = parts.map((part, index) => ({
    key: `${piece.keyPrefix}${index}`,
    value: { [pieceMember]: { version: piece.version, index }, text: part },
  }));
  const head: PiecesHead = { version: piece.version, count: parts.length, keyPrefix: piece.keyPrefix };
  return [...pieces, { key, value: { [headMember]: head } }];
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// The head that a stored value is, or null for a value stored whole.
export function piecesHeadOf(stored: unknown): PiecesHead | null {
  if (!isRecord(stored) || Object.keys(stored).length !== 1) return null;
  const head = stored[headMember];
  if (!isRecord(head)) return null;
  const { version, count, keyPrefix } = head;
  if (typeof version !== 'string' || typeof keyPrefix !== 'string') return null;
  if (!Number.isSafeInteger(count) || (count as number) < 1) return null;
  return { version, count: count as number, keyPrefix };
}

export const pieceKeyOf = (head: PiecesHead, index: number) => `${head.keyPrefix}${index}`;

// The part of the text that a stored piece holds, when it belongs to the head at that index.
function pieceTextFor(head: PiecesHead, index: number, stored: unknown): string | null {
  if (!isRecord(stored)) return null;
  const mark = stored[pieceMember];
  if (!isRecord(mark) || mark.version !== head.version || mark.index !== index) return null;
  return typeof stored.text === 'string' ? stored.text : null;
}

// The whole value from the head's pieces in order; null when any is missing,
// of another version or out of place, or when the joined text is not JSON.
export function joinPieces<T>(head: PiecesHead, storedPieces: readonly unknown[]): T | null {
  if (storedPieces.length !== head.count) return null;
  const parts: string[] = [];
  for (const [index, stored] of storedPieces.entries()) {
    const part = pieceTextFor(head, index, stored);
    if (part === null) return null;
    parts.push(part);
  }
  try {
    return JSON.parse(parts.join('')) as T;
  } catch {
    return null;
  }
}
