import type { DeliveryRoute } from '../../records/deliveryRoute';

/** The "Desde" and "Hasta" dates, YYYY-MM-DD or "" when not set. */
export interface RoutePeriodFilter {
  from: string;
  to: string;
}

/** How many routes are listed at first, and how many more each "Ver rutas anteriores" adds. */
export const routesPageSize = 10;

function newestFirst(a: DeliveryRoute, b: DeliveryRoute): number {
  return b.date.localeCompare(a.date) || b.createdAt.localeCompare(a.createdAt) || b.number.localeCompare(a.number);
}

/** The routes whose date lies in the period (dates compared as text), newest first. */
export function routesInPeriod(routes: readonly DeliveryRoute[], { from, to }: RoutePeriodFilter): DeliveryRoute[] {
  return routes.filter((route) => (!from || route.date >= from) && (!to || route.date <= to)).sort(newestFirst);
}

/** The first `shownCount` routes of the period and how many older ones are left. */
export function shownRoutes(period: readonly DeliveryRoute[], shownCount: number): { shown: DeliveryRoute[]; hiddenCount: number } {
  const shown = period.slice(0, shownCount);
  return { shown, hiddenCount: period.length - shown.length };
}

/** The route of the period with the selected id, else the period's first. */
export function selectedRoute(period: readonly DeliveryRoute[], selectedId: string): DeliveryRoute | undefined {
  return period.find((route) => route.id === selectedId) ?? period[0];
}
