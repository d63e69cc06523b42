import { useCallback, useRef, useState } from 'react';
import type { RunDeliveryAction } from '../records/runDeliveryAction';
import { operationFailureText } from '../form/operationFailureText';

/**
 * One write of the page at a time. The guard is a ref, not the busy state, so a double click
 * that lands before the next render still sends a single request.
 */
export function useDeliveryActionRunner(reloadSnapshot: () => Promise<void>, setMessage: (message: string) => void) {
  const running = useRef(false);
  const [busy, setBusy] = useState(false);

  const runDeliveryAction = useCallback<RunDeliveryAction>(
    async (action, successText) => {
      if (running.current) return false;
      running.current = true;
      setBusy(true);
      setMessage('');
      try {
        await action();
        await reloadSnapshot();
        setMessage(successText);
        return true;
      } catch (failure) {
        setMessage(operationFailureText(failure));
        return false;
      } finally {
        running.current = false;
        setBusy(false);
      }
    },
    [reloadSnapshot, setMessage],
  );

  return { busy, runDeliveryAction };
}
