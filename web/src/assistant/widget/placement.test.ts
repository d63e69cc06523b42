import { describe, expect, it } from 'vitest';
import { clampToViewport, placeLauncher } from './launcherPlacement';
import { placeAssistantPanel } from './placeAssistantPanel';
import type { WidgetPosition } from './supportWidgetState';
import type { ViewportBox } from './viewportBox';

function windowOf(width: number, height: number, left = 0, top = 0): ViewportBox {
  return { width, height, left, top, layoutWidth: width };
}

describe('launcher and panel placement', () => {
  it.each([
    {
      name: '1440 × 900 window, default corner: panel above, right edges aligned',
      viewport: windowOf(1440, 900),
      stored: null,
      launcher: { position: { x: 1342, y: 804 }, size: 74, side: 'right' },
      panel: { left: 1024, top: 158, width: 392, height: 630, placement: 'above' },
    },
    {
      name: 'launcher dragged to the top: clamped 8 px in, panel below on its left edge',
      viewport: windowOf(1440, 900),
      stored: { x: 100, y: -40 },
      launcher: { position: { x: 100, y: 8 }, size: 74, side: 'left' },
      panel: { left: 100, top: 98, width: 392, height: 630, placement: 'below' },
    },
    {
      name: '1000 × 500 window: too little room above, the panel keeps full height and overlaps',
      viewport: windowOf(1000, 500),
      stored: null,
      launcher: { position: { x: 902, y: 404 }, size: 74, side: 'right' },
      panel: { left: 584, top: 15, width: 392, height: 470, placement: 'above' },
    },
    {
      name: '300 px window: compact launcher at 14 px, panel the width minus 28 px',
      viewport: windowOf(300, 600),
      stored: null,
      launcher: { position: { x: 220, y: 520 }, size: 66, side: 'right' },
      panel: { left: 14, top: 14, width: 272, height: 490, placement: 'above' },
    },
    {
      name: 'a zoomed visual viewport scrolled away from the page origin',
      viewport: { ...windowOf(800, 700, 200, 100), layoutWidth: 1400 },
      stored: { x: 150, y: 900 },
      launcher: { position: { x: 208, y: 718 }, size: 74, side: 'left' },
      panel: { left: 215, top: 115, width: 392, height: 587, placement: 'above' },
    },
  ] as const)('$name', ({ viewport, stored, launcher, panel }) => {
    const placed = placeLauncher(viewport, stored);
    expect(placed).toEqual(launcher);
    const box = { left: placed.position.x, top: placed.position.y, size: placed.size };
    expect(placeAssistantPanel(viewport, box, placed.side)).toEqual(panel);
  });

  it.each([
    { position: { x: -50, y: 2000 }, viewport: windowOf(1440, 900), expected: { x: 8, y: 818 } },
    { position: { x: 500, y: 300 }, viewport: windowOf(1440, 900), expected: { x: 500, y: 300 } },
    { position: { x: 30, y: 30 }, viewport: windowOf(50, 40), expected: { x: 8, y: 8 } },
  ] satisfies { position: WidgetPosition; viewport: ViewportBox; expected: WidgetPosition }[])(
    'clamps $position into a $viewport.width × $viewport.height window',
    ({ position, viewport, expected }) => {
      expect(clampToViewport(position, viewport, 74)).toEqual(expected);
    },
  );
});
