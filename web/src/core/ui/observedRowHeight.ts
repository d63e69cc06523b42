import type { Virtualizer } from '@tanstack/react-virtual';

/**
 * A drawn row's height for the virtualizer, taken only from the row's resize observation: asking
 * for it as the row is drawn forced the page's layout in the middle of React's commit, which cost
 * the window twice the layout it does on its own before painting. Until observed, a row keeps the
 * height it last had, or the estimate. Never below the estimate: a row of a hidden tab measures
 * nothing and would pull in every other row.
 */
export function observedRowHeight(estimate: number) {
  return <ScrollBox extends Element, Row extends Element>(row: Row, entry: ResizeObserverEntry | undefined, virtualizer: Virtualizer<ScrollBox, Row>): number => {
    const observed = entry?.borderBoxSize[0]?.blockSize;
    if (observed !== undefined) return Math.max(estimate, Math.round(observed));
    return virtualizer.itemSizeCache.get(virtualizer.options.getItemKey(virtualizer.indexFromElement(row))) ?? estimate;
  };
}
