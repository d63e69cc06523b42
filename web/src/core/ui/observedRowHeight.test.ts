// @vitest-environment jsdom
import type { Virtualizer } from '@tanstack/react-virtual';
import { observedRowHeight } from './observedRowHeight';

const estimate = 52;

// A row whose layout must never be asked for: that would force the page's layout mid-commit.
function rowAt(index: number): HTMLElement {
  const row = document.createElement('tr');
  row.dataset.index = String(index);
  row.getBoundingClientRect = () => {
    throw new Error('the row was measured by forcing a layout');
  };
  Object.defineProperty(row, 'offsetHeight', {
    get() {
      throw new Error('the row was measured by forcing a layout');
    },
  });
  return row;
}

const observation = (blockSize: number) => ({ borderBoxSize: [{ blockSize, inlineSize: 600 }] }) as unknown as ResizeObserverEntry;

function virtualizerHolding(sizes: Record<number, number>) {
  return {
    itemSizeCache: new Map(Object.entries(sizes).map(([index, size]) => [Number(index), size])),
    options: { getItemKey: (index: number) => index },
    indexFromElement: (row: Element) => Number((row as HTMLElement).dataset.index),
  } as unknown as Virtualizer<HTMLDivElement, Element>;
}

describe('observedRowHeight', () => {
  it.each<{ case: string; entry: ResizeObserverEntry | undefined; held: Record<number, number>; height: number }>([
    { case: 'an observed stacked row', entry: observation(219.6), held: {}, height: 220 },
    { case: 'a row of a hidden tab, observed with no size', entry: observation(0), held: { 0: 230 }, height: estimate },
    { case: 'a row drawn again before it is observed', entry: undefined, held: { 0: 230 }, height: 230 },
    { case: 'a row drawn for the first time', entry: undefined, held: { 1: 230 }, height: estimate },
  ])('$case measures $height px without laying the page out', ({ entry, held, height }) => {
    expect(observedRowHeight(estimate)(rowAt(0), entry, virtualizerHolding(held))).toBe(height);
  });
});
