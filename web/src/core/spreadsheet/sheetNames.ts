import { withoutUnrepresentableCharacters } from './xmlText';

const maxSheetNameLength = 31;
const forbiddenInSheetNames = /[\\/*?:[\]]/g;

function firstUnits(text: string, count: number): string {
  const cut = text.slice(0, count);
  // Never end on the first half of a surrogate pair.
  return /[\ud800-\udbff]$/.test(cut) ? cut.slice(0, -1) : cut;
}

/**
 * The name of the sheet at `index` (from 0) given the names of the sheets before it: forbidden
 * characters become spaces, at most 31 characters, "Hoja <n>" when nothing is left, and a suffix
 * " <n>" when an earlier sheet has the name. Spreadsheet programs compare sheet names without
 * regard to case, so this does too.
 */
export function xlsxSheetName(name: string, index: number, earlierNames: readonly string[]): string {
  const cleaned = firstUnits(
    withoutUnrepresentableCharacters(name).replace(forbiddenInSheetNames, ' ').trim(),
    maxSheetNameLength,
  );
  const base = cleaned === '' ? `Hoja ${index + 1}` : cleaned;
  const taken = new Set(earlierNames.map((earlier) => earlier.toLocaleLowerCase('es-CO')));
  if (!taken.has(base.toLocaleLowerCase('es-CO'))) return base;
  // The suffix is the sheet's position; should that name be taken too, the next free number.
  for (let number = index + 1; ; number += 1) {
    const suffix = ` ${number}`;
    const candidate = firstUnits(base, maxSheetNameLength - suffix.length) + suffix;
    if (!taken.has(candidate.toLocaleLowerCase('es-CO'))) return candidate;
  }
}
