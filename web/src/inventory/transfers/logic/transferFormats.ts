// How the transfers page writes quantities and instants (es-CO, America/Bogota).

const quantityFormat = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });
const momentFormat = new Intl.DateTimeFormat('es-CO', { dateStyle: 'short', timeStyle: 'short', timeZone: 'America/Bogota' });

export function formatTransferQuantity(quantity: number): string {
  return quantityFormat.format(quantity);
}

/** The date and time of a timestamp in Bogota; the present moment when it is missing or unreadable. */
export function formatTransferMoment(createdAt: string | null | undefined, now: Date = new Date()): string {
  const instant = createdAt ? new Date(createdAt) : now;
  return momentFormat.format(Number.isNaN(instant.getTime()) ? now : instant);
}
