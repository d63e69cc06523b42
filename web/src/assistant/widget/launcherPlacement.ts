// Where the round launcher stands: the stored place, else the bottom-right corner, always
// kept inside the viewport so a smaller window never loses it.
import type { WidgetPosition } from './supportWidgetState';
import type { ViewportBox } from './viewportBox';

export type HorizontalSide = 'left' | 'right';

const compactWidthLimit = 620;
const edgeMargin = 8;

/** Narrow windows (phones, a split screen) get the smaller launcher and a full-width panel. */
export function isCompactWidth(width: number): boolean {
  return width <= compactWidthLimit;
}

function isCompactLayout(viewport: Pick<ViewportBox, 'layoutWidth'>): boolean {
  return isCompactWidth(viewport.layoutWidth);
}

export function launcherSize(viewport: Pick<ViewportBox, 'layoutWidth'>): number {
  return isCompactLayout(viewport) ? 66 : 74;
}

function defaultLauncherPosition(viewport: ViewportBox, size: number): WidgetPosition {
  const compact = isCompactLayout(viewport);
  return {
    x: viewport.left + viewport.width - (compact ? 14 : 24) - size,
    y: viewport.top + viewport.height - (compact ? 14 : 22) - size,
  };
}

function clampAxis(value: number, start: number, extent: number, size: number): number {
  const low = start + edgeMargin;
  const high = Math.max(low, start + extent - size - edgeMargin);
  return Math.min(Math.max(value, low), high);
}

/** Keeps a widget of the given size at least 8 px inside the viewport on every side it fits. */
export function clampToViewport(position: WidgetPosition, viewport: ViewportBox, size: number): WidgetPosition {
  return {
    x: clampAxis(position.x, viewport.left, viewport.width, size),
    y: clampAxis(position.y, viewport.top, viewport.height, size),
  };
}

export interface LauncherPlacement {
  position: WidgetPosition;
  size: number;
  side: HorizontalSide;
}

export function placeLauncher(viewport: ViewportBox, stored: WidgetPosition | null): LauncherPlacement {
  const size = launcherSize(viewport);
  const position = clampToViewport(stored ?? defaultLauncherPosition(viewport, size), viewport, size);
  return { position, size, side: horizontalSide(position.x, viewport) };
}

function horizontalSide(x: number, viewport: ViewportBox): HorizontalSide {
  return x < viewport.left + viewport.width / 2 ? 'left' : 'right';
}
