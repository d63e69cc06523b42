// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { recordsAsTheyArrive, type ListReadingSizes } from './recordsAsTheyArrive';

const report = {
  sales: [
    { id: 'a', customerName: 'Año "nuevo" [x], {y}: z', path: 'C:\\ventas\\', lines: [{ quantity: 1 }, { quantity: 2.5 }] },
    { id: 'b', customerName: 'Lucía Núñez', lines: [], note: null, cancelled: false },
  ],
  returns: [],
  summary: { totalCop: 10, tags: ['a', 'b'] },
  returnsAvailable: true,
};

const texts = [
  JSON.stringify(report),
  JSON.stringify(report, null, 2),
  '[1,2,3,{"a":[4,5]},"x,y"]',
  ' [ ] ',
  '{}',
  '{ "a" : [ ] , "b" : [ 1 ] }',
  '{"a":["x\\\\","y\\"z","\\u00f1"]}',
  '{"a":["\\\\\\\\","\\\\\\"","\\"\\\\\\"",""]}',
  '{"a":{"b":[1,2]},"c":[[1],[2,[3]]]}',
  '{"list":[{"id":1,"kids":[{"id":2},{"id":3}]},{"id":4,"note":"},{\\"id\\":"},{"id":5}],"after":[{"id":6}]}',
  ' [ {"id":"a"},{"id":"b","x":[{"id":"c"},{"id":"d"}]},{"id":"e"} ] ',
  '{"sales":[{"id":1},{"id":2}],"sales":[{"id":3}]}',
  '{"sales":[{"id":1},{"id":2}],"sales":5}',
  '"texto"',
  '42',
  'true',
  '{"a":[1],"a":[2]}',
  '{"a":[1],"a":5}',
  // What JSON.parse refuses, and so must the reader.
  '[1,,2]',
  '[1,]',
  '[,1]',
  '{"a":[1,2}',
  '{"a":[1]',
  '[1] x',
  '[1][2]',
  '{"a":[1]}}',
  '{"a" [1]}',
  '{"a":[1] "b":2}',
  '{"a":[1,2],}',
  '{"a\\x":[{"id":1},{"id":2}]}',
  '[{"\\x":1},{"\\x":2}]',
  '',
];

// Reading from the first character, a record at a time; then in bigger batches; then whole.
const sizesToTry: ListReadingSizes[] = [
  { startsAt: 0, batchCharacters: 1 },
  { startsAt: 0, batchCharacters: 12 },
  { startsAt: 40, batchCharacters: 12 },
  { startsAt: Number.POSITIVE_INFINITY, batchCharacters: 1 },
];

function outcome(read: () => unknown): { value: unknown } | { refused: true } {
  try {
    return { value: read() };
  } catch {
    return { refused: true };
  }
}

// The pieces go in without a word whatever they hold; only `finish` may refuse the text.
function readInPieces(text: string, cuts: number[], sizes: ListReadingSizes) {
  const reader = recordsAsTheyArrive(sizes);
  [0, ...cuts, text.length].reduce((from, to) => (reader.add(text.slice(from, to)), to));
  return () => reader.finish();
}

describe('recordsAsTheyArrive', () => {
  it.each(texts)('reads %s as JSON.parse does, wherever its pieces are cut', (text) => {
    const expected = outcome(() => JSON.parse(text));
    for (const sizes of sizesToTry) {
      for (let first = 0; first <= text.length; first += 1) {
        for (const second of [first, Math.min(text.length, first + 3), Math.min(text.length, first + 7)]) {
          expect(outcome(readInPieces(text, [first, second], sizes)), `${JSON.stringify(sizes)} cut at ${first}, ${second}`).toEqual(expected);
        }
      }
    }
  });

  it('keeps a list named "__proto__" as a member, as JSON.parse does', () => {
    const read = readInPieces('{"__proto__":[{"id":1},{"id":2},{"id":3}],"b":1}', [20, 30], { startsAt: 0, batchCharacters: 1 })() as Record<string, unknown>;
    expect(Object.getPrototypeOf(read)).toBe(Object.prototype);
    expect(Object.getOwnPropertyDescriptor(read, '__proto__')?.value).toEqual([{ id: 1 }, { id: 2 }, { id: 3 }]);
    expect(read.b).toBe(1);
  });

  it('parses the records of a long answer while its later pieces are still to come', () => {
    const answer = {
      sales: Array.from({ length: 2000 }, (_, index) => ({ id: `sale-${index}`, lines: [{ id: `line-${index}`, quantity: 1 }], totalCop: index * 100 })),
      summary: { count: 2000 },
    };
    const text = JSON.stringify(answer);
    const reader = recordsAsTheyArrive({ startsAt: 1000, batchCharacters: 500 });
    const parse = vi.spyOn(JSON, 'parse');
    const pieces = Array.from({ length: Math.ceil(text.length / 4096) }, (_, index) => text.slice(index * 4096, (index + 1) * 4096));
    for (const piece of pieces.slice(0, -1)) reader.add(piece);
    const parsedBeforeTheEnd = parse.mock.calls.length;
    reader.add(pieces.at(-1) as string);
    expect(parsedBeforeTheEnd).toBeGreaterThan(pieces.length / 2);
    expect(reader.finish()).toEqual(answer);
    parse.mockRestore();
  });
});
