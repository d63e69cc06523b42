// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { placeLauncher } from './launcherPlacement';
import { placeAssistantPanel } from './placeAssistantPanel';
import type { WidgetPosition } from './supportWidgetState';
import type { ViewportBox } from './viewportBox';
import { widgetRoom } from './widgetRoom';

function windowOf(width: number, height: number): ViewportBox {
  return { width, height, left: 0, top: 0, layoutWidth: width };
}

// The strip the workspace keeps free at the right edge, from the widget as it is placed.
function roomOf(viewport: ViewportBox, stored: WidgetPosition | null, open: boolean): number {
  const { position, size, side } = placeLauncher(viewport, stored);
  const panel = placeAssistantPanel(viewport, { left: position.x, top: position.y, size }, side);
  return widgetRoom(viewport, position.x, open ? panel : null, side);
}

describe('the room the assistant keeps at the right edge', () => {
  it.each([
    { name: '1366 × 768, closed: the launcher and its margin', viewport: windowOf(1366, 768), stored: null, open: false, room: 98 },
    { name: '1366 × 768, open: the panel, its right edge on the launcher\'s', viewport: windowOf(1366, 768), stored: null, open: true, room: 416 },
    { name: '1024 × 700, closed', viewport: windowOf(1024, 700), stored: null, open: false, room: 98 },
    { name: '1024 × 700, open', viewport: windowOf(1024, 700), stored: null, open: true, room: 416 },
    { name: 'dragged inward on the right half, open: the strip reaches the panel\'s left edge', viewport: windowOf(1366, 768), stored: { x: 900, y: 300 }, open: true, room: 784 },
    { name: 'dragged to the left half: over the sidebar, no room', viewport: windowOf(1366, 768), stored: { x: 40, y: 600 }, open: true, room: 0 },
  ])('$name', ({ viewport, stored, open, room }) => {
    expect(roomOf(viewport, stored, open)).toBe(room);
  });
});
