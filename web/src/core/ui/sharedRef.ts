import type { Ref, RefObject } from 'react';

/** A ref that fills the control's own ref and the one its caller passed, so both can reach the element. */
export function sharedRef<T>(own: RefObject<T | null>, given: Ref<T> | undefined): (node: T | null) => void {
  return (node) => {
    own.current = node;
    if (typeof given === 'function') given(node);
    else if (given) given.current = node;
  };
}
