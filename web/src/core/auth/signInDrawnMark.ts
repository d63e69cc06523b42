import { useEffect } from 'react';

/** The performance mark of the frame that first draws the sign-in form; the start-up benchmark reads it. */
const signInDrawnMark = 'sign-in-drawn';

export function useSignInDrawnMark(): void {
  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      if (performance.getEntriesByName(signInDrawnMark).length === 0) performance.mark(signInDrawnMark);
    });
    return () => cancelAnimationFrame(frame);
  }, []);
}
