import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { holdsLongList, jsonSlices } from '../src/http/jsonSlices.mjs';
import { ViewedList } from '../src/http/viewedList.mjs';

// An answer written in slices must read as the one text JSON.stringify makes.

const records = Array.from({ length: 5 }, (_, index) => ({ id: `r-${index}`, name: index === 2 ? 'Año "nuevo"' : 'Café', at: new Date(Date.UTC(2026, 0, index + 1)) }));

describe('jsonSlices', () => {
  it('joins to JSON.stringify of the answer, whatever it holds', () => {
    const bodies = [
      { sales: records, returns: [], summary: { totalCop: 10 }, returnsAvailable: true },
      { skipped: undefined, call: () => 1, list: [undefined, () => 1, null, 0], tail: 'ü' },
      { odd: records.slice(0, 3), even: records.slice(0, 4), empty: [] },
      {},
      { only: undefined },
      records,
      [],
      'texto',
      null,
      { toJSON: () => ['dado', 'por', 'toJSON'] },
      { sales: new ViewedList(records, ({ id }) => ({ id, hidden: undefined })), summary: { totalCop: 10 } },
      new ViewedList(records, ({ name }) => name),
    ];
    for (const body of bodies) assert.equal([...jsonSlices(body, 2)].join(''), JSON.stringify(body), JSON.stringify(body));
  });

  it('writes a long list a slice of records at a time', () => {
    const [first, second, third, fourth, fifth] = records.map((record) => JSON.stringify(record));
    assert.deepEqual([...jsonSlices({ sales: records }, 2)], ['{"sales":', '[', `${first},${second}`, `,${third},${fourth}`, `,${fifth}`, ']', '}']);
  });

  it('makes the views of a viewed list a slice at a time, as the slices are written', () => {
    const viewed = [];
    const slices = jsonSlices({ sales: new ViewedList(records, (record) => (viewed.push(record.id), { id: record.id })) }, 2);
    const written = [];
    for (const slice of slices) written.push([slice, viewed.length]);
    assert.deepEqual(written, [
      ['{"sales":', 0],
      ['[', 0],
      ['{"id":"r-0"},{"id":"r-1"}', 2],
      [',{"id":"r-2"},{"id":"r-3"}', 4],
      [',{"id":"r-4"}', 5],
      [']', 5],
      ['}', 5],
    ]);
  });

  it('tells an answer holding a long list from the others', () => {
    const viewedOf = (list) => new ViewedList(list, (record) => record);
    assert.deepEqual(
      [{ sales: records }, records, { sales: viewedOf(records) }, viewedOf(records), { sales: viewedOf(records.slice(0, 4)) }, { sales: records.slice(0, 4), summary: {} }, 'texto', null].map(
        (body) => holdsLongList(body, 5),
      ),
      [true, true, true, true, false, false, false, false],
    );
  });
});
