import type { HTMLAttributes, ReactNode } from 'react';
import { headerLabel, type TableColumn } from './dataTableColumns';
import styles from './Table.module.css';

/** What a row carries besides its cells: a click, a test hook such as a data- attribute. */
type TableRowAttributes = HTMLAttributes<HTMLTableRowElement> & { [data: `data-${string}`]: string | boolean | undefined };

export interface TableProps<Row> {
  /** The table's name for assistive technology, not shown. */
  caption?: string;
  columns: readonly TableColumn<Row>[];
  rows: readonly Row[];
  rowKey(row: Row): string;
  rowAttributes?(row: Row): TableRowAttributes;
  /** Shown instead of the table while there are no rows (null shows nothing); without it the heads stand alone. */
  empty?: ReactNode;
  /** Wraps the table in a box of the page's own, for its scrolling or container rules. */
  boxClassName?: string;
  /** The page's own look on top of the kit's; its rules win. */
  className?: string;
}

/** A table drawn whole, for the short lists of a page; long catalogues use DataTable. */
export function Table<Row>({ caption, columns, rows, rowKey, rowAttributes, empty, boxClassName, className }: TableProps<Row>) {
  if (rows.length === 0 && empty !== undefined) return empty;
  const table = (
    <table className={className ? `${styles.table} ${className}` : styles.table}>
      {caption ? <caption className="visually-hidden">{caption}</caption> : null}
      <thead>
        <tr>
          {columns.map((column) => (
            <th key={column.key} scope="col" aria-hidden={column.header === null || undefined}>
              {column.header}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr key={rowKey(row)} {...rowAttributes?.(row)}>
            {columns.map((column) => (
              <td key={column.key} data-align={column.align} data-label={headerLabel(column.header)} {...column.cellAttributes?.(row)}>
                {column.cell(row)}
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
  return boxClassName ? <div className={boxClassName}>{table}</div> : table;
}
