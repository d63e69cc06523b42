import { useContext, useEffect, useLayoutEffect, useRef } from 'react';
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
 * control is left alone; a handled key has its default prevented. The listener stays while the
 * page is active and reads `enabled` and the handler as last rendered: re-adding it after each
 * render would lose a key pressed between the render that enables it and its effect (F2 right
 * after a failed save's message appears).
 */
export function useShortcut(shortcut: string | readonly string[], handler: (event: KeyboardEvent) => void, { enabled = true }: ShortcutOptions = {}) {
  const pageActive = usePageIsActive();
  const level = useContext(DialogLevelContext);
  const latest = useRef({ handler, enabled });
  const names = typeof shortcut === 'string' ? shortcut : shortcut.join('\n');

  useLayoutEffect(() => {
    latest.current = { handler, enabled };
  });

  useEffect(() => {
    if (!pageActive) return undefined;
    const combinations = names.split('\n').map(parseShortcut);
    const onKeyDown = (event: KeyboardEvent) => {
      if (!latest.current.enabled || event.defaultPrevented || topDialogLevel() > level) return;
      const combination = combinations.find((candidate) => matchesShortcut(candidate, event));
      if (!combination || (isTypedCharacter(combination) && isEditable(event.target))) return;
      event.preventDefault();
      latest.current.handler(event);
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [names, pageActive, level]);
}
