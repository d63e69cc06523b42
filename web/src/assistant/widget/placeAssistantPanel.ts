// Where the chat panel opens beside its launcher: on the side with more room, aligned with
// the launcher's edge, and never shorter than a readable 420 px while the window allows it.
import { isCompactWidth, type HorizontalSide } from './launcherPlacement';
import type { ViewportBox } from './viewportBox';

export interface LauncherBox {
  left: number;
  top: number;
  size: number;
}

export interface PanelBox {
  left: number;
  top: number;
  width: number;
  height: number;
  placement: 'above' | 'below';
}

const gap = 16;
const readableHeight = 420;

function keepWithin(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(value, high));
}

export function placeAssistantPanel(viewport: ViewportBox, launcher: LauncherBox, side: HorizontalSide): PanelBox {
  const compact = isCompactWidth(viewport.width);
  const margin = Math.min(compact ? 14 : 15, viewport.width / 2, viewport.height / 2);
  const room = Math.max(0, viewport.width - 2 * margin);
  const width = compact ? room : Math.min(392, room);

  const alignedLeft = side === 'left' ? launcher.left : launcher.left + launcher.size - width;
  const left = keepWithin(alignedLeft, viewport.left + margin, viewport.left + viewport.width - width - margin);

  const spaceAbove = Math.max(0, launcher.top - viewport.top - margin - gap);
  const spaceBelow = Math.max(0, viewport.top + viewport.height - margin - launcher.top - launcher.size - gap);
  const placement = spaceBelow > spaceAbove ? 'below' : 'above';
  const space = Math.max(spaceAbove, spaceBelow);

  const maximum = Math.max(0, Math.min(compact ? 620 : 630, viewport.height - 2 * margin));
  const height = space >= Math.min(readableHeight, maximum) ? Math.min(maximum, space) : maximum;

  const wantedTop = placement === 'above' ? launcher.top - gap - height : launcher.top + launcher.size + gap;
  const top = keepWithin(wantedTop, viewport.top + margin, viewport.top + viewport.height - height - margin);
  return { left, top, width, height, placement };
}
