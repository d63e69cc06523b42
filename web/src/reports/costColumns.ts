/**
 * The cost cells of a header, a width list or a row, or none when costs are hidden. Sheets take
 * their widths and headers through this and their rows under the same flag, so hidden costs drop
 * the same columns everywhere.
 */
export function whenCostsVisible<T>(costsVisible: boolean, cells: readonly T[]): readonly T[] {
  return costsVisible ? cells : [];
}
