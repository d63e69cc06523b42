/** What the search list says to screen readers about its results. */
export function searchCountText(count: number): string {
  if (count === 0) return 'Sin resultados';
  return count === 1 ? '1 resultado' : `${count} resultados`;
}

export const searchingText = 'Buscando…';
