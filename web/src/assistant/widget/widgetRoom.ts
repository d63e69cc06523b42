// How wide a strip at the window's right edge the widget stands in. The workspace keeps that strip
// free (the CSS variable "--assistant-room"), so that neither the launcher, the open panel nor the
// restore tab ever sits over a page.
import type { HorizontalSide } from './launcherPlacement';
import type { PanelBox } from './placeAssistantPanel';
import type { ViewportBox } from './viewportBox';

export const roomVariable = '--assistant-room';

/** The restore tab's width, drawn against the right edge while the widget is hidden. */
export const restoreTabRoom = 28;

/**
 * From the widget's leftmost edge (the launcher's, or the open panel's) to the viewport's right
 * edge. A widget dragged to the left half stands over the sidebar and keeps no strip.
 */
export function widgetRoom(viewport: Pick<ViewportBox, 'left' | 'width'>, launcherLeft: number, panel: Pick<PanelBox, 'left'> | null, side: HorizontalSide): number {
  if (side === 'left') return 0;
  const leftEdge = Math.min(launcherLeft, panel?.left ?? launcherLeft);
  return Math.max(0, Math.ceil(viewport.left + viewport.width - leftEdge));
}
