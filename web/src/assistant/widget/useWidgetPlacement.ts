// The widget's place on screen: the stored or default corner, kept inside the viewport as it
// changes, and moved by dragging the launcher or the panel's header.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { clampToViewport, launcherSize, placeLauncher, type LauncherPlacement } from './launcherPlacement';
import { readSupportWidgetState, writeSupportWidgetState, type WidgetPosition } from './supportWidgetState';
import { viewportBox, watchViewport, type ViewportBox } from './viewportBox';

// A press that moves less than this is a click, so a shaky hand still opens the panel.
const dragThreshold = 5;

interface Drag {
  pointerId: number;
  startX: number;
  startY: number;
  corner: WidgetPosition;
  viewport: ViewportBox;
  /** Where the drag has taken the widget so far; null until it passes the threshold. */
  reached: WidgetPosition | null;
}

export interface WidgetPlacement extends LauncherPlacement {
  viewport: ViewportBox;
  dragging: boolean;
  /** A position was stored by a drag, in place of the default corner. */
  positioned: boolean;
  /** Press of the primary button on a drag handle. */
  startDrag(event: ReactPointerEvent<HTMLElement>): void;
  /** True for the click that ends a drag, which must not toggle the panel. */
  isClickAfterDrag(): boolean;
}

/** `measured` is the launcher, whose drawn size bounds the drag. */
export function useWidgetPlacement(measured: { readonly current: HTMLElement | null }): WidgetPlacement {
  const [viewport, setViewport] = useState(viewportBox);
  const [stored, setStored] = useState(() => readSupportWidgetState().position);
  const [dragging, setDragging] = useState(false);
  const drag = useRef<Drag | null>(null);
  const clickAfterDrag = useRef(false);
  const placement = placeLauncher(viewport, stored);

  useEffect(() => watchViewport(() => setViewport(viewportBox())), []);

  useEffect(() => {
    if (!dragging) return undefined;
    const onMove = (event: PointerEvent) => {
      const current = drag.current;
      if (!current || event.pointerId !== current.pointerId) return;
      event.preventDefault();
      const dx = event.clientX - current.startX;
      const dy = event.clientY - current.startY;
      if (!current.reached && Math.abs(dx) + Math.abs(dy) <= dragThreshold) return;
      const size = measured.current?.getBoundingClientRect().width || launcherSize(current.viewport);
      current.reached = clampToViewport({ x: current.corner.x + dx, y: current.corner.y + dy }, current.viewport, size);
      setStored(current.reached);
    };
    const onEnd = (event: PointerEvent) => {
      const current = drag.current;
      if (!current || event.pointerId !== current.pointerId) return;
      drag.current = null;
      setDragging(false);
      if (!current.reached) return;
      writeSupportWidgetState({ position: current.reached });
      // The release's click arrives in this same turn of the event loop.
      clickAfterDrag.current = true;
      window.setTimeout(() => {
        clickAfterDrag.current = false;
      }, 0);
    };
    window.addEventListener('pointermove', onMove, { passive: false });
    window.addEventListener('pointerup', onEnd);
    window.addEventListener('pointercancel', onEnd);
    return () => {
      window.removeEventListener('pointermove', onMove);
      window.removeEventListener('pointerup', onEnd);
      window.removeEventListener('pointercancel', onEnd);
    };
  }, [dragging, measured]);

  function startDrag(event: ReactPointerEvent<HTMLElement>) {
    if (event.button !== 0) return;
    drag.current = {
      pointerId: event.pointerId,
      startX: event.clientX,
      startY: event.clientY,
      corner: placement.position,
      viewport,
      reached: null,
    };
    setDragging(true);
  }

  return {
    ...placement,
    viewport,
    dragging,
    positioned: stored !== null,
    startDrag,
    isClickAfterDrag: () => clickAfterDrag.current,
  };
}
