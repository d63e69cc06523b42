import { useEffect, type RefObject } from 'react';

/**
 * A first visit's welcome opens while the task beneath is still loading, and that task then puts
 * the focus in its own first field (which the cash gate may remove again, leaving it on the page
 * body). While `holding`, until the operator presses a key or the pointer, the question field
 * takes the focus back whenever something else takes it or it is lost.
 */
export function useWelcomeFocusHold(field: RefObject<HTMLTextAreaElement | null>, holding: boolean): void {
  useEffect(() => {
    if (!holding) return;
    let frame = 0;
    const reclaim = () => {
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => {
        if (document.activeElement !== field.current) field.current?.focus();
      });
    };
    const onFocusIn = (event: FocusEvent) => {
      if (event.target !== field.current) reclaim();
    };
    const onFocusOut = (event: FocusEvent) => {
      if (event.target === field.current) reclaim();
    };
    const stop = () => {
      cancelAnimationFrame(frame);
      document.removeEventListener('focusin', onFocusIn, true);
      document.removeEventListener('focusout', onFocusOut, true);
      window.removeEventListener('pointerdown', stop, true);
      window.removeEventListener('keydown', stop, true);
    };
    document.addEventListener('focusin', onFocusIn, true);
    document.addEventListener('focusout', onFocusOut, true);
    window.addEventListener('pointerdown', stop, true);
    window.addEventListener('keydown', stop, true);
    return stop;
  }, [field, holding]);
}
