// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { joinPieces, jsonByteLength, piecesHeadOf, planCacheWrite, splitJsonText, type CacheLimits } from './readCacheChunks';

// A small limit shows every rule on values of a few hundred bytes.
const limits: CacheLimits = { valueBytes: 300, marginBytes: 100 };
const pieceOf = (version: string) => ({ version, keyPrefix: 'piece:abc:' });

const catalogue = (name: string, count: number) => ({
  products: Array.from({ length: count }, (_, index) => ({ id: `p-${index}`, name: `${name} ${index}`, note: 'dice "hola"\\ \n' })),
});

function stored(steps: ReturnType<typeof planCacheWrite>) {
  return new Map(steps.map((step) => [step.key, step.value]));
}

function readBack(store: Map<string, unknown>, key: string) {
  const head = piecesHeadOf(store.get(key));
  if (!head) return store.get(key) ?? null;
  return joinPieces(head, Array.from({ length: head.count }, (_, index) => store.get(`${head.keyPrefix}${index}`) ?? null));
}

describe('planCacheWrite', () => {
  it('keeps a value that fits whole under its own key, as before pieces existed', () => {
    const value = { id: 'x', total: 5 };
    expect(planCacheWrite('t1:k', value, pieceOf('v1'), limits)).toEqual([{ key: 't1:k', value }]);
  });

  it.each([
    ['plain text', catalogue('Café molido', 12)],
    ['quotes and reverse solidus that grow when escaped', { text: '"\\'.repeat(200) }],
    ['four-byte characters that must not be cut in half', { text: '😀á'.repeat(120) }],
  ])('splits %s into pieces within the limit, head last, and reads it back whole', (_, value) => {
    const steps = planCacheWrite('t1:k', value, pieceOf('v1'), limits);
    expect(steps.length).toBeGreaterThan(2);
    expect(steps.at(-1)).toEqual({ key: 't1:k', value: { 'tendral:pieces': { version: 'v1', count: steps.length - 1, keyPrefix: 'piece:abc:' } } });
    for (const step of steps) expect(jsonByteLength(step.value)).toBeLessThanOrEqual(limits.valueBytes);
    expect(readBack(stored(steps), 't1:k')).toEqual(value);
  });
});

describe('reading pieces back', () => {
  const first = planCacheWrite('t1:k', catalogue('Primera', 10), pieceOf('v1'), limits);
  const second = planCacheWrite('t1:k', catalogue('Segunda', 10), pieceOf('v2'), limits);

  it.each([
    ['a head whose pieces were partly replaced by a later write in progress', () => {
      const store = stored(first);
      store.set(second[0]!.key, second[0]!.value);
      return store;
    }],
    ['a write that stopped after its pieces, before its head', () => {
      const store = stored(first);
      for (const step of second.slice(0, -1)) store.set(step.key, step.value);
      return store;
    }],
    ['a missing piece', () => {
      const store = stored(first);
      store.delete(first[1]!.key);
      return store;
    }],
    ['pieces in the wrong places', () => {
      const store = stored(first);
      store.set(first[0]!.key, first[1]!.value);
      store.set(first[1]!.key, first[0]!.value);
      return store;
    }],
  ])('reads %s as a miss, never as a mix', (_, makeStore) => {
    expect(readBack(makeStore(), 't1:k')).toBeNull();
  });

  it('reads a complete later write as that write', () => {
    const store = stored(first);
    for (const step of second) store.set(step.key, step.value);
    expect(readBack(store, 't1:k')).toEqual(catalogue('Segunda', 10));
  });

  it('takes a value stored whole, even one with a member named like the head, as it is', () => {
    for (const value of [{ v: 1 }, { 'tendral:pieces': 'texto', other: 1 }, { 'tendral:pieces': { version: 'v', count: 0, keyPrefix: 'p' } }]) {
      expect(piecesHeadOf(value)).toBeNull();
    }
  });
});

describe('splitJsonText', () => {
  it('gives one part per budget of escaped bytes and never an empty part', () => {
    expect(splitJsonText('abcdef', 2)).toEqual(['ab', 'cd', 'ef']);
    expect(splitJsonText('"a"', 2)).toEqual(['"', 'a', '"']);
    expect(splitJsonText('😀😀', 4)).toEqual(['😀', '😀']);
    expect(splitJsonText('', 4)).toEqual([]);
  });
});
