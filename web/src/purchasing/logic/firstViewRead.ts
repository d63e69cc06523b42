// A view's first read, sent by the page together with its reference data instead of only once
// they have arrived and the view is drawn: in the desktop window that wait is a paint and more.
import { useCallback, useRef } from 'react';

export interface FirstViewRead<T> {
  /** What was asked for, as its request path: the view takes the answer only for that request. */
  path: string;
  answer: Promise<T>;
}

export function sendFirstViewRead<T>(path: string, answer: Promise<T>): FirstViewRead<T> {
  // Its failure reaches the view that takes it; untaken, it has nobody to tell.
  answer.catch(() => undefined);
  return { path, answer };
}

/**
 * The view's reads: its first one takes the answer sent ahead when it asked for the same request;
 * every later read, and a first one that asked for another, goes to the server.
 */
export function useFirstViewRead<T>(sentAhead: FirstViewRead<T> | undefined): (path: string, ask: () => Promise<T>) => Promise<T> {
  const left = useRef(sentAhead);
  return useCallback((path: string, ask: () => Promise<T>) => {
    const taken = left.current;
    left.current = undefined;
    return taken && taken.path === path ? taken.answer : ask();
  }, []);
}
