type NumberField<T> = { [K in keyof T]-?: T[K] extends number | null | undefined ? K : never }[keyof T];

/** Reads a number of a record, by its field name or by a function. */
export type NumberOf<T> = NumberField<T> | ((item: T) => number | null | undefined);

/** A value that is not a finite number (missing, null) counts as 0, so no cell ever holds NaN. */
export function numberOrZero(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/**
 * The sum of a field over a list, starting at 0. A non-integer total is rounded to 3 decimals:
 * quantities carry at most 3, and the sum must not show binary noise such as 0.30000000000000004.
 */
export function sumOf<T>(list: readonly T[], field: NumberOf<T>): number {
  const read = typeof field === 'function' ? field : (item: T) => item[field] as number | null | undefined;
  let total = 0;
  for (const item of list) total += numberOrZero(read(item));
  return roundedTotal(total);
}

/** A total added up elsewhere, rounded as `sumOf` rounds its own. */
export function roundedTotal(total: number): number {
  return Number.isInteger(total) ? total : Math.round(total * 1000) / 1000;
}
