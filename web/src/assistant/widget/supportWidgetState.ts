// Where the floating assistant stands and whether the operator hid it, kept in this browser
// across launches. Anything unreadable counts as the default: shown, in its corner.

export interface WidgetPosition {
  x: number;
  y: number;
}

export interface SupportWidgetState {
  hidden: boolean;
  /** The launcher's top-left corner in CSS pixels; null keeps the default corner. */
  position: WidgetPosition | null;
}

const storageKey = 'tendral-pos:support-widget:v1';

function storedValue(): Record<string, unknown> {
  try {
    const parsed: unknown = JSON.parse(window.localStorage.getItem(storageKey) ?? 'null');
    return typeof parsed === 'object' && parsed !== null ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

function positionOf(value: unknown): WidgetPosition | null {
  if (typeof value !== 'object' || value === null) return null;
  const { x, y } = value as Record<string, unknown>;
  return typeof x === 'number' && Number.isFinite(x) && typeof y === 'number' && Number.isFinite(y) ? { x, y } : null;
}

export function readSupportWidgetState(): SupportWidgetState {
  const stored = storedValue();
  return { hidden: stored.hidden === true, position: positionOf(stored.position) };
}

/** Merges the given fields into what is stored; a browser that refuses storage keeps the widget working. */
export function writeSupportWidgetState(change: Partial<SupportWidgetState>): void {
  try {
    window.localStorage.setItem(storageKey, JSON.stringify({ ...readSupportWidgetState(), ...change }));
  } catch {
    // Storage full or disabled: the state lasts only for this page.
  }
}
