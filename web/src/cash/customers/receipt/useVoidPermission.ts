import { useEffect, useState } from 'react';
import { readVoidPermission } from './readVoidPermission';
import { receiptTexts } from './receiptTexts';

interface PermissionAnswer {
  tenantId: string;
  allowed: boolean;
  error: string | null;
}

/** Whether this receipt may offer the void: off until the hosted service answers for this very tenant. */
export function useVoidPermission(tenantId: string): { allowed: boolean; error: string | null } {
  const [answer, setAnswer] = useState<PermissionAnswer | null>(null);

  useEffect(() => {
    let current = true;
    readVoidPermission(tenantId).then(
      (allowed) => {
        if (current) setAnswer({ tenantId, allowed, error: null });
      },
      () => {
        if (current) setAnswer({ tenantId, allowed: false, error: receiptTexts.permissionFailed });
      },
    );
    return () => {
      current = false;
    };
  }, [tenantId]);

  const forTenant = answer?.tenantId === tenantId ? answer : null;
  return { allowed: forTenant?.allowed ?? false, error: forTenant?.error ?? null };
}
