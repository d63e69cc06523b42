/** A key with its modifiers, written as the pages name it: "F2", "Escape", "Ctrl+K", "Shift+F5", "Ctrl++". */
export interface KeyCombination {
  key: string;
  ctrl: boolean;
  alt: boolean;
  shift: boolean;
  meta: boolean;
}

const modifierNames = new Set(['ctrl', 'alt', 'shift', 'meta']);

export function parseShortcut(text: string): KeyCombination {
  const parts = text.split('+');
  // "Ctrl++" ends in an empty part: the key is the plus sign itself.
  const key = parts.pop() || '+';
  const modifiers = new Set(parts.filter(Boolean).map((part) => part.toLowerCase()));
  for (const modifier of modifiers) {
    if (!modifierNames.has(modifier)) throw new Error(`Unknown modifier in shortcut "${text}"`);
  }
  return { key, ctrl: modifiers.has('ctrl'), alt: modifiers.has('alt'), shift: modifiers.has('shift'), meta: modifiers.has('meta') };
}

type KeyEventLike = Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'altKey' | 'shiftKey' | 'metaKey'>;

export function matchesShortcut(combination: KeyCombination, event: KeyEventLike): boolean {
  return (
    event.key.toLowerCase() === combination.key.toLowerCase() &&
    event.ctrlKey === combination.ctrl &&
    event.altKey === combination.alt &&
    event.shiftKey === combination.shift &&
    event.metaKey === combination.meta
  );
}

/** A single character with no Ctrl, Alt or Meta is typing when the focus is in a field, not a shortcut. */
export function isTypedCharacter(combination: KeyCombination): boolean {
  return combination.key.length === 1 && !combination.ctrl && !combination.alt && !combination.meta;
}
