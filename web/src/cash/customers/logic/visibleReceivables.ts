import type { Receivable, ReceivableStatus } from '../../receivableRecord';
import { keptFor } from '../../../core/memo/keptFor';
import { foldSearchText } from '../../../core/text/foldSearchText';

export type ReceivableFilter = 'all' | Exclude<ReceivableStatus, 'paid'>;

/** The filter buttons of the receivables list, in their order. */
export const receivableFilters: readonly { value: ReceivableFilter; label: string }[] = [
  { value: 'all', label: 'Todos' },
  { value: 'overdue', label: 'Vencidos' },
  { value: 'due_soon', label: 'Por vencer' },
  { value: 'current', label: 'Al día' },
];

// Folded once per list, not on every keystroke: the view passes the same list of the portfolio
// to each keystroke, and a reloaded portfolio brings a new one (lists are never changed in place).
// A row's three texts are joined by a character no typed query holds, so no match spans two.
const searchIndexes = new WeakMap<readonly Receivable[], string[]>();
const separator = '\u0000';

// A customer's name repeats on each of its receivables, and folding its accents is the dear part:
// fold each name once.
function searchIndexFor(receivables: readonly Receivable[]): string[] {
  const foldedNames = new Map<string, string>();
  const foldName = (name: string) => {
    let folded = foldedNames.get(name);
    if (folded === undefined) foldedNames.set(name, (folded = foldSearchText(name)));
    return folded;
  };
  return receivables.map(
    (receivable) =>
      foldName(receivable.customerName ?? '') + separator + foldSearchText(receivable.customerDocumentNumber ?? '') + separator + foldSearchText(receivable.saleNumber ?? ''),
  );
}

/** The rows the list shows: open ones of the chosen status whose customer, document or number hold the query. */
export function visibleReceivables(receivables: readonly Receivable[], filter: ReceivableFilter, query: string): Receivable[] {
  const wanted = foldSearchText(query);
  const index = wanted ? keptFor(searchIndexes, receivables, searchIndexFor) : null;
  return receivables.filter(
    (receivable, at) =>
      receivable.status !== 'paid' && (filter === 'all' || receivable.status === filter) && (!index || (index[at] as string).includes(wanted)),
  );
}
