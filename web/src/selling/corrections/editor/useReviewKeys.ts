// The keys of the correction's last review. They are caught on the whole document before any
// control sees them, so F2 saves and Esc closes wherever the focus is, and a held key (which the
// browser repeats) never saves twice.
import { useEffect, useLayoutEffect, useRef, type KeyboardEvent } from 'react';
import { isFocusable } from 'tabbable';
import { usePageIsActive } from '../../../core/ui/pageActivity';

interface ReviewKeys {
  saving: boolean;
  onSave(): void;
  onClose(): void;
}

export function useReviewKeys(keys: ReviewKeys) {
  const pageActive = usePageIsActive();
  const latest = useRef(keys);
  useLayoutEffect(() => {
    latest.current = keys;
  });

  useEffect(() => {
    // A hidden tab keeps its dialog mounted; only the visible one answers.
    if (!pageActive) return undefined;
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (event.key !== 'F2' && event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      if (event.repeat || latest.current.saving) return;
      if (event.key === 'Escape') latest.current.onClose();
      else latest.current.onSave();
    };
    document.addEventListener('keydown', onKeyDown, true);
    return () => document.removeEventListener('keydown', onKeyDown, true);
  }, [pageActive]);
}

const walkable = 'input, select, textarea, button';

/** Enter in a field of the review goes to the next control, as Tab would, instead of submitting. */
export function walkReviewOnEnter(event: KeyboardEvent<HTMLElement>) {
  const target = event.target;
  if (event.key !== 'Enter' || event.defaultPrevented) return;
  if (!(target instanceof HTMLInputElement || target instanceof HTMLSelectElement)) return;
  if (target instanceof HTMLInputElement && (target.type === 'radio' || target.type === 'checkbox')) return;
  const dialog = target.closest('dialog');
  if (!dialog) return;
  event.preventDefault();
  const controls = [...dialog.querySelectorAll<HTMLElement>(walkable)].filter(
    (control) => control === target || (!control.matches(':disabled') && isFocusable(control, { displayCheck: 'full-native' })),
  );
  controls[controls.indexOf(target) + 1]?.focus();
}
