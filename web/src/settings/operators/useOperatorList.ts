// The access section's read of the operator list: on every activation and on "Volver a cargar".
// A list that arrives after the tab was left or a newer read began is dropped.
import { useCallback, useEffect, useRef, useState } from 'react';
import { describeOperatorLoadError, type OperatorAccount } from './operatorRecords';
import { listOperators } from './operatorRequests';

export function useOperatorList(tenantId: string, isActive: boolean) {
  const [operators, setOperators] = useState<OperatorAccount[]>([]);
  const [loading, setLoading] = useState(false);
  const [loadError, setLoadError] = useState('');
  const generation = useRef(0);

  const load = useCallback(() => {
    const asked = ++generation.current;
    setOperators([]);
    setLoading(true);
    setLoadError('');
    listOperators(tenantId).then(
      (answer) => {
        if (generation.current !== asked) return;
        setOperators(answer);
        setLoading(false);
      },
      (failure: unknown) => {
        if (generation.current !== asked) return;
        setLoadError(describeOperatorLoadError(failure));
        setLoading(false);
      },
    );
  }, [tenantId]);

  useEffect(() => {
    if (!isActive) return;
    // Each activation starts a read, and the read first clears what the section showed.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    load();
    return () => {
      generation.current += 1;
    };
  }, [isActive, load]);

  return { operators, setOperators, loading, loadError, reload: load };
}
