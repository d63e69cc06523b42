import { keptFor } from '../../../../core/memo/keptFor';
import { foldSearchText } from '../../../../core/text/foldSearchText';
import type { RankedCustomer } from './rankCustomers';

// Folding every row on each keystroke is what costs; a ranking is kept until the next load, so
// the folded texts of its rows are kept with it.
const foldedTexts = new WeakMap<readonly RankedCustomer[], string[]>();

const foldedTextsOf = (rows: readonly RankedCustomer[]) =>
  keptFor(foldedTexts, rows, () => rows.map(({ customer }) => foldSearchText(`${customer.name} ${customer.documentNumber} ${customer.phone}`)));

/** The rows whose name, document or phone contain the query, accents and case aside. */
export function searchRankedCustomers(rows: readonly RankedCustomer[], query: string): RankedCustomer[] {
  const folded = foldSearchText(query);
  if (!folded) return [...rows];
  const texts = foldedTextsOf(rows);
  return rows.filter((_row, index) => texts[index]!.includes(folded));
}
