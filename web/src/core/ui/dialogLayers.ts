import { createContext } from 'react';

// How many dialogs enclose a component (0 on the page itself). While a modal dialog is open, keys
// belong to it: a page shortcut behind it must stay quiet.
export const DialogLevelContext = createContext(0);

const openLevels = new Map<symbol, number>();

/** Records an open modal dialog at `level`; the returned release forgets it. */
export function openDialogLayer(level: number): () => void {
  const token = Symbol('dialog');
  openLevels.set(token, level);
  return () => {
    openLevels.delete(token);
  };
}

/** The level of the innermost open modal dialog, 0 when none is open. */
export function topDialogLevel(): number {
  return Math.max(0, ...openLevels.values());
}
