import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { subscribeDataChange } from '../../../core/bus/dataChangeBus';
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import type { Customer } from '../../records/customer';
import { loadDeliveries } from '../api/deliveriesApi';
import { operationFailureText } from '../form/operationFailureText';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';

interface DeliveriesReferenceData {
  commercial: CommercialBootstrap;
  inventory: InventoryBootstrap;
}

interface TenantData extends DeliveriesReferenceData {
  tenantId: string;
}

const emptySnapshot: DeliveriesSnapshot = { orders: [], routes: [] };

/**
 * The page's data: both bootstraps and the orders snapshot, loaded together each time the page
 * becomes active and when the tenant changes. An answer that arrives after the page was hidden,
 * or for a tenant it no longer shows, is dropped. A sale saved anywhere for this tenant (an order
 * invoiced in another tab) reloads the snapshot.
 */
export function useDeliveriesData(
  tenantId: string,
  isActive: boolean,
  setMessage: (message: string) => void,
) {
  const [data, setData] = useState<TenantData | null>(null);
  const [snapshot, setSnapshot] = useState<DeliveriesSnapshot>(emptySnapshot);
  const latest = useRef(setMessage);
  useLayoutEffect(() => {
    latest.current = setMessage;
  });

  useEffect(() => {
    if (!isActive) return undefined;
    let current = true;
    Promise.all([loadCommercialBootstrap(tenantId), loadInventoryBootstrap(tenantId), loadDeliveries(tenantId)]).then(
      ([commercial, inventory, loadedSnapshot]) => {
        if (!current) return;
        setData({ tenantId, commercial, inventory });
        setSnapshot(loadedSnapshot);
      },
      (failure: unknown) => {
        if (current) latest.current(operationFailureText(failure));
      },
    );
    return () => {
      current = false;
    };
  }, [tenantId, isActive]);

  const reloadSnapshot = useCallback(async () => {
    setSnapshot(await loadDeliveries(tenantId));
  }, [tenantId]);

  useEffect(
    () =>
      subscribeDataChange(tenantId, ['sales'], () => {
        reloadSnapshot().catch((failure: unknown) => latest.current(operationFailureText(failure)));
      }),
    [tenantId, reloadSnapshot],
  );

  /** A customer made in the customer dialog joins the list, in place of one with its id. */
  const keepCustomer = useCallback((customer: Customer) => {
    setData((held) => {
      if (!held) return held;
      const customers = held.commercial.customers as Customer[];
      const replaced = customers.some((known) => known.id === customer.id)
        ? customers.map((known) => (known.id === customer.id ? customer : known))
        : [...customers, customer];
      return { ...held, commercial: { ...held.commercial, customers: replaced } };
    });
  }, []);

  const reference = data?.tenantId === tenantId ? data : null;
  return {
    reference: reference as DeliveriesReferenceData | null,
    orders: snapshot.orders,
    routes: snapshot.routes,
    setSnapshot,
    reloadSnapshot,
    keepCustomer,
  };
}
