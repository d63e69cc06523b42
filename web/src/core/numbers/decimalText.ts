// es-CO numbers: "." groups thousands and "," marks decimals ("1.234.567,891"), which the window's
// engine and Chromium write alike.
const formatsByFractionDigits = new Map<number, Intl.NumberFormat>();

/** The number rounded to at most `maximumFractionDigits` decimals, grouped. */
export function formatDecimal(value: number, maximumFractionDigits: number): string {
  let format = formatsByFractionDigits.get(maximumFractionDigits);
  if (!format) {
    format = new Intl.NumberFormat('es-CO', { maximumFractionDigits });
    formatsByFractionDigits.set(maximumFractionDigits, format);
  }
  return format.format(value);
}

/** Stock and quantities carry up to 3 decimals: "1.234,5". */
export function formatQuantity(quantity: number): string {
  return formatDecimal(quantity, 3);
}

/**
 * A percentage given in percent (12.5 for 12.5 %) as the pages write it, "12,5%": the sign right
 * after the number. Intl's percent style is not used, since the window's engine puts a space before it;
 * it can serve once both engines write "12,5%" alike.
 */
export function formatPercent(percent: number, maximumFractionDigits: number): string {
  return `${formatDecimal(percent, maximumFractionDigits)}%`;
}
