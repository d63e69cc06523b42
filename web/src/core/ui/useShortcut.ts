import { useContext, useEffect, useRef } from 'react';
import { DialogLevelContext, topDialogLevel } from './dialogLayers';
import { usePageIsActive } from './pageActivity';
import { isTypedCharacter, matchesShortcut, parseShortcut } from './shortcutKeys';

export interface ShortcutOptions {
  enabled?: boolean;
}

function isEditable(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (target.isContentEditable || target.matches('input, textarea, select'));
}

/**
 * Calls `handler` for the named keys ("F2", "Escape", "Ctrl+K") while the page is in the visible
 * tab and no dialog above it holds the keys. Hidden tabs stay mounted, so without the first
 * condition two sale tabs would both answer F2. A key already handled (default prevented) by a
 * control is left alone; a handled key has its default prevented.
 */
export function useShortcut(shortcut: string | readonly string[], handler: (event: KeyboardEvent) => void, { enabled = true }: ShortcutOptions = {}) {
  const pageActive = usePageIsActive();
  const level = useContext(DialogLevelContext);
  const latestHandler = useRef(handler);
  const names = typeof shortcut === 'string' ? shortcut : shortcut.join('\n');

  useEffect(() => {
    latestHandler.current = handler;
  }, [handler]);

  useEffect(() => {
    if (!enabled || !pageActive) return undefined;
    const combinations = names.split('\n').map(parseShortcut);
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.defaultPrevented || topDialogLevel() > level) return;
      const combination = combinations.find((candidate) => matchesShortcut(candidate, event));
      if (!combination || (isTypedCharacter(combination) && isEditable(event.target))) return;
      event.preventDefault();
      latestHandler.current(event);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [names, enabled, pageActive, level]);
}
