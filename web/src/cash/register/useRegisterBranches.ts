import { useEffect, useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { cashRegisterTexts } from './cashRegisterTexts';

export interface RegisterBranches {
  /** Undefined until the commercial bootstrap has loaded. */
  branches: readonly CatalogOption[] | undefined;
  branchId: string;
  error: string | null;
  selectBranch(branchId: string): void;
}

const messageOf = (failure: unknown, fallback: string) => (failure instanceof Error && failure.message ? failure.message : fallback);

function defaultBranchId(branches: readonly CatalogOption[]): string {
  return (branches.find((branch) => branch.isDefault) ?? branches[0])?.id ?? '';
}

/** The tenant's branches, loaded the first time the page is shown, with the default one selected. */
export function useRegisterBranches(tenantId: string, isActive: boolean): RegisterBranches {
  const [branches, setBranches] = useState<readonly CatalogOption[] | undefined>(undefined);
  const [branchId, setBranchId] = useState('');
  const [error, setError] = useState<string | null>(null);
  const requested = useRef(false);

  useEffect(() => {
    if (!isActive || branches || requested.current) return undefined;
    requested.current = true;
    let current = true;
    loadCommercialBootstrap(tenantId).then(
      (bootstrap) => {
        if (!current) return;
        // Drawn at once: the branch's status read, an effect of this drawing, then leaves in
        // this task instead of after the browser has laid out and painted the page.
        flushSync(() => {
          setBranches(bootstrap.branches);
          setBranchId(defaultBranchId(bootstrap.branches));
        });
      },
      (failure: unknown) => {
        // A later showing of the page tries again.
        requested.current = false;
        if (current) setError(messageOf(failure, cashRegisterTexts.messages.branchesFailed));
      },
    );
    return () => {
      current = false;
      requested.current = false;
    };
  }, [isActive, branches, tenantId]);

  return { branches, branchId, error, selectBranch: setBranchId };
}
