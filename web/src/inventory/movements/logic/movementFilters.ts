// The report's filter and its totals over the movements that pass.
import { addQuantities } from '../../../core/records/stockQuantity';
import type { InventoryMovement } from '../../records/inventoryMovement';
import { normalizeSearchText } from './searchText';

export interface MovementFilter {
  search: string;
  /** YYYY-MM-DD or empty. */
  dateFrom: string;
  dateTo: string;
}

type FilterableMovement = Pick<InventoryMovement, 'effectiveDate' | 'number'> & {
  lines: readonly Pick<InventoryMovement['lines'][number], 'productName' | 'productReference' | 'barcode'>[];
};

function matches(movement: FilterableMovement, query: string): boolean {
  if (normalizeSearchText(movement.number).includes(query)) return true;
  return movement.lines.some((line) =>
    [line.productName, line.productReference, line.barcode].some((text) => normalizeSearchText(text ?? '').includes(query)),
  );
}

/** The movements within the dates whose number or any line's product matches; a match keeps the whole movement. */
export function filterMovements<M extends FilterableMovement>(movements: readonly M[], { search, dateFrom, dateTo }: MovementFilter): M[] {
  const query = normalizeSearchText(search);
  return movements.filter(
    (movement) =>
      (!dateFrom || movement.effectiveDate >= dateFrom) &&
      (!dateTo || movement.effectiveDate <= dateTo) &&
      (query === '' || matches(movement, query)),
  );
}

export interface MovementSummary {
  movements: number;
  lines: number;
  units: number;
  valueCop: number;
}

export function summarizeMovements(movements: readonly Pick<InventoryMovement, 'lineCount' | 'totalQuantity' | 'totalValueCop'>[]): MovementSummary {
  return {
    movements: movements.length,
    lines: movements.reduce((sum, movement) => sum + movement.lineCount, 0),
    units: addQuantities(...movements.map((movement) => movement.totalQuantity)),
    valueCop: movements.reduce((sum, movement) => sum + movement.totalValueCop, 0),
  };
}

/** Costs show only when no movement hides them. */
export function costsVisibleIn(movements: readonly Pick<InventoryMovement, 'costsVisible'>[]): boolean {
  return movements.every((movement) => movement.costsVisible !== false);
}
