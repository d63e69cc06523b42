// The routes view of the orders page: plan a route from invoiced orders, order its stops, print
// its sheet, dispatch it and record each delivery; export the period's routes.
import { useMemo } from 'react';
import { createDeliveryRoute, dispatchDeliveryRoute, recordStopOutcome, reorderRouteStops } from '../api/deliveriesApi';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';
import type { RunDeliveryAction } from '../records/runDeliveryAction';
import { ordersOfferedForNewRoute } from './logic/routeCandidates';
import { routesInPeriod, routesPageSize, selectedRoute, shownRoutes, type RoutePeriodFilter } from './logic/routePeriod';
import { swapStopOrder } from './logic/routeStops';
import { routeTexts } from './logic/routeTexts';
import { NewRouteForm } from './NewRouteForm';
import { RoutesCard } from './RoutesCard';
import { exportRoutesWorkbook } from './sheet/routesWorkbook';
import { SelectedRoute } from './SelectedRoute';
import type { RoutesViewState } from './useRoutesViewState';
import styles from './RoutesView.module.css';

export interface RoutesViewProps {
  orders: readonly DeliveryOrder[];
  routes: readonly DeliveryRoute[];
  /** A write or the route sheet's check is running: every write button waits. */
  busy: boolean;
  runDeliveryAction: RunDeliveryAction;
  tenantId: string;
  /** Checks the route against fresh data, then opens its sheet. */
  onRouteSheet(routeId: string): void;
  state: RoutesViewState;
}

export function RoutesView({ orders, routes, busy, runDeliveryAction, tenantId, onRouteSheet, state }: RoutesViewProps) {
  const { draft, setDraft, formRouteId, setFormRouteId, filter, setFilter, shownCount, setShownCount, selectedId, setSelectedId, novelties, setNovelties } =
    state;
  const ordersById = useMemo(() => new Map(orders.map((order) => [order.id, order])), [orders]);
  const candidates = ordersOfferedForNewRoute(orders, routes);
  const period = routesInPeriod(routes, filter);
  const { shown, hiddenCount } = shownRoutes(period, shownCount);
  const route = selectedRoute(period, selectedId);

  function changeFilter(next: RoutePeriodFilter) {
    setFilter(next);
    setShownCount(routesPageSize);
  }

  function createRoute() {
    void runDeliveryAction(async () => {
      if (draft.chosen.length === 0) throw new Error(routeTexts.nothingTicked);
      const created = await createDeliveryRoute(
        { routeId: formRouteId, date: draft.date, driver: draft.name, orderIds: draft.chosen },
        tenantId,
      );
      setSelectedId(created.id);
      setDraft((held) => ({ ...held, name: '', chosen: [] }));
      setFormRouteId(crypto.randomUUID());
    }, routeTexts.created);
  }

  return (
    <div className={styles.view}>
      <NewRouteForm draft={draft} onDraftChange={setDraft} candidates={candidates} busy={busy} onCreate={createRoute} />
      <RoutesCard
        period={period}
        shown={shown}
        hiddenCount={hiddenCount}
        filter={filter}
        onFilterChange={changeFilter}
        onShowOlder={() => setShownCount((count) => count + routesPageSize)}
        onExport={() => exportRoutesWorkbook(period, orders, filter)}
        selectedId={route?.id}
        onSelect={setSelectedId}
      >
        {route ? (
          <SelectedRoute
            route={route}
            ordersById={ordersById}
            novelties={novelties}
            onNoveltyChange={(stopId, novelty) => setNovelties((held) => ({ ...held, [stopId]: novelty }))}
            busy={busy}
            onMove={(index, direction) =>
              void runDeliveryAction(() => reorderRouteStops(route.id, swapStopOrder(route, index, direction), tenantId), routeTexts.reordered)
            }
            onDispatch={() => void runDeliveryAction(() => dispatchDeliveryRoute(route.id, tenantId), routeTexts.dispatched)}
            onOutcome={(stop, outcome) =>
              void runDeliveryAction(
                () => recordStopOutcome(stop.id, outcome, novelties[stop.id] ?? '', tenantId),
                outcome === 'delivered' ? routeTexts.delivered : routeTexts.notDelivered,
              )
            }
            onRouteSheet={() => onRouteSheet(route.id)}
          />
        ) : (
          <p className={styles.empty}>{routeTexts.noSelection}</p>
        )}
      </RoutesCard>
    </div>
  );
}
