import type { ReactNode, TdHTMLAttributes } from 'react';

/** What a cell carries besides its value: a state class, a hook for a test. */
type TableCellAttributes = TdHTMLAttributes<HTMLTableCellElement> & { [data: `data-${string}`]: string | boolean | undefined };

export interface TableColumn<Row> {
  key: string;
  /** A text head also labels the column's values when rows stack in a narrow box; null leaves a
      column of row buttons without a head, hidden from assistive technology. */
  header: ReactNode;
  cell(row: Row): ReactNode;
  cellAttributes?(row: Row): TableCellAttributes;
  /** 'end' for amounts and counts: they line up on the right and stay on one line. */
  align?: 'start' | 'end';
}

export interface DataTableColumn<Row> extends TableColumn<Row> {
  /** The value the column sorts by; without it the column does not sort. */
  sortValue?(row: Row): string | number;
  /** A CSS width; the table lays out its columns fixed so that rows scrolled in keep them. */
  width?: string;
}

/** The text that labels a column's values where rows stack; none for a head that is not plain text. */
export function headerLabel(header: ReactNode): string | undefined {
  return typeof header === 'string' ? header : undefined;
}

export type SortDirection = 'ascending' | 'descending';

export interface DataTableSort {
  key: string;
  direction: SortDirection;
}

const spanish = new Intl.Collator('es', { sensitivity: 'base', numeric: true });

/** A sorted copy: numbers by value, texts in Spanish order ignoring accents and case; ties keep their order. */
export function sortRows<Row>(rows: readonly Row[], column: DataTableColumn<Row> | undefined, direction: SortDirection): readonly Row[] {
  const value = column?.sortValue;
  if (!value) return rows;
  const sign = direction === 'ascending' ? 1 : -1;
  return [...rows].sort((a, b) => {
    const left = value(a);
    const right = value(b);
    const order = typeof left === 'number' && typeof right === 'number' ? left - right : spanish.compare(String(left), String(right));
    return order * sign;
  });
}

/** The next sort after a click on a column's header: ascending first, then the other way. */
export function nextSort(current: DataTableSort | null, key: string): DataTableSort {
  if (current?.key === key) return { key, direction: current.direction === 'ascending' ? 'descending' : 'ascending' };
  return { key, direction: 'ascending' };
}
