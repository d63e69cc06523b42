/**
 * The cost cells of a header, a row or a width list, or none when costs are hidden. Every sheet
 * builds its widths, header and rows through this, so hidden costs drop the same columns everywhere.
 */
export function whenCostsVisible<T>(costsVisible: boolean, cells: readonly T[]): readonly T[] {
  return costsVisible ? cells : [];
}
