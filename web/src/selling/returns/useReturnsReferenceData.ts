import { useEffect, useState, type Dispatch } from 'react';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { withBillingProfileDefaults } from '../../settings';
import type { Customer } from '../records/customer';
import type { ReturnsAction, ReturnsCommercial } from './logic/returnsState';
import { returnsTexts } from './returnsTexts';

function returnsCommercialOf(bootstrap: CommercialBootstrap): ReturnsCommercial {
  return {
    branches: bootstrap.branches,
    customers: bootstrap.customers as Customer[],
    billingProfile: withBillingProfileDefaults(bootstrap.billingProfile),
  };
}

export function loadReturnsCommercial(tenantId: string): Promise<ReturnsCommercial> {
  return loadCommercialBootstrap(tenantId).then(returnsCommercialOf);
}

export function messageOf(failure: unknown, fallback: string): string {
  return failure instanceof Error && failure.message ? failure.message : fallback;
}

const reloadTopics = ['commercial', 'products', 'inventory', 'sales'] as const;

/**
 * Loads both bootstraps each time the page becomes active and, while it is, whenever one of its
 * topics changes. Answers the message of the last failed load.
 */
export function useReturnsReferenceData(tenantId: string, isActive: boolean, dispatch: Dispatch<ReturnsAction>): string | null {
  const [loadError, setLoadError] = useState<string | null>(null);

  useEffect(() => {
    if (!isActive) return undefined;
    let current = true;
    const load = () => {
      Promise.all([loadReturnsCommercial(tenantId), loadInventoryBootstrap(tenantId)]).then(
        ([commercial, inventory]) => {
          if (!current) return;
          setLoadError(null);
          dispatch({ type: 'loaded', commercial, inventory });
        },
        (failure: unknown) => {
          if (current) setLoadError(messageOf(failure, returnsTexts.loadFailed));
        },
      );
    };
    load();
    const unsubscribe = subscribeDataChange(tenantId, reloadTopics, load);
    return () => {
      current = false;
      unsubscribe();
    };
  }, [tenantId, isActive, dispatch]);

  return loadError;
}
