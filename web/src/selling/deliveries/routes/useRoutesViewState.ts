import { useState } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import { routesPageSize, type RoutePeriodFilter } from './logic/routePeriod';
import type { NewRouteDraft } from './NewRouteForm';

/**
 * What the routes view remembers. The page holds it, so it outlives the batch view that replaces
 * the page for a while: the form and its route id until a route is created, the period and the
 * routes shown while the page exists.
 */
export function useRoutesViewState() {
  const [draft, setDraft] = useState<NewRouteDraft>(() => ({ date: bogotaDate(), name: '', chosen: [] }));
  // Kept across failed attempts, so a retry after a lost answer creates the same route.
  const [formRouteId, setFormRouteId] = useState(() => crypto.randomUUID());
  const [filter, setFilter] = useState<RoutePeriodFilter>({ from: '', to: '' });
  const [shownCount, setShownCount] = useState(routesPageSize);
  const [selectedId, setSelectedId] = useState('');
  const [novelties, setNovelties] = useState<Readonly<Record<string, string>>>({});
  return { draft, setDraft, formRouteId, setFormRouteId, filter, setFilter, shownCount, setShownCount, selectedId, setSelectedId, novelties, setNovelties };
}

export type RoutesViewState = ReturnType<typeof useRoutesViewState>;
