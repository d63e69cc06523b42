import { useShortcut } from './useShortcut';

/** F2 saves the dialog it is rendered in: inside the dialog, its layer (not the page's) holds the key. */
export function DialogSaveShortcut({ onSave }: { onSave(): void }) {
  useShortcut('F2', onSave);
  return null;
}
