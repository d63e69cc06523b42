/** es-CO number text without fraction digits: "." groups thousands. */
export const copFormatter = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 0 });

/**
 * Whole pesos, halves rounded upward, as "$", a no-break space and the grouped number: a narrow
 * column or a ticket line never leaves the "$" alone at the end of a line.
 */
export function formatCop(amount: number): string {
  // Adding 0 turns a negative zero (e.g. from rounding -0.4) into 0, so it never shows as "-0".
  return `$\u00a0${copFormatter.format(Math.round(amount) + 0)}`;
}
