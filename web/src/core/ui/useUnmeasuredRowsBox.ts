import { useState } from 'react';

/**
 * The size a virtualised table takes its scrolling box to have until the box is measured: the
 * window's, since no box shows more rows than that. With no size the first draw holds no rows, so
 * the measuring that follows draws the table again and lays the page out once more before the
 * first frame. Read once, at mount, when nothing is left to lay out.
 */
export function useUnmeasuredRowsBox(): { width: number; height: number } {
  const [box] = useState(() => ({ width: window.innerWidth, height: window.innerHeight }));
  return box;
}
