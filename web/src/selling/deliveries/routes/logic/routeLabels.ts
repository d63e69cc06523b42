// How route states and stop outcomes read to people.

/** The route selector's label; any state past dispatch reads as finished. */
export function routeStatusLabel(status: string): string {
  if (status === 'draft') return 'Por salir';
  if (status === 'dispatched') return 'En camino';
  return 'Finalizada';
}

/** Any outcome other than pending or delivered reads as not delivered. */
export function stopOutcomeLabel(outcome: string): string {
  if (outcome === 'pending') return 'Pendiente';
  if (outcome === 'delivered') return 'Entregado';
  return 'No entregado';
}
