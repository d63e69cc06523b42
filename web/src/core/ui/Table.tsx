import type { HTMLAttributes, ReactNode } from 'react';
import { headerLabel, type TableColumn } from './dataTableColumns';
import styles from './Table.module.css';

/** What a row carries besides its cells: a click, a test hook such as a data- attribute. */
export type TableRowAttributes = HTMLAttributes<HTMLTableRowElement> & { [data: `data-${string}`]: string | undefined };

export interface TableProps<Row> {
  /** The table's name for assistive technology, not shown. */
  caption?: string;
  columns: readonly TableColumn<Row>[];
  rows: readonly Row[];
  rowKey(row: Row): string;
  rowAttributes?(row: Row): TableRowAttributes;
  /** Shown instead of the table while there are no rows (null shows nothing); without it the heads stand alone. */
  empty?: ReactNode;
  /** The page's own look on top of the kit's, for the scrolling box and the table; its rules win. */
  boxClassName?: string;
  className?: string;
}

/**
 * A table drawn whole, for the short lists of a page (long catalogues use DataTable), in a box
 * that scrolls sideways rather than push the page wider.
 */
export function Table<Row>({ caption, columns, rows, rowKey, rowAttributes, empty, boxClassName, className }: TableProps<Row>) {
  if (rows.length === 0 && empty !== undefined) return empty;
  return (
    <div className={joined(styles.box, boxClassName)}>
      <table className={joined(styles.table, className)}>
        {caption ? <caption className="visually-hidden">{caption}</caption> : null}
        <thead>
          <tr>
            {columns.map((column) => (
              <th key={column.key} scope="col">
                {column.header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={rowKey(row)} {...rowAttributes?.(row)}>
              {columns.map((column) => (
                <td key={column.key} data-align={column.align} data-label={headerLabel(column.header)}>
                  {column.cell(row)}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

function joined(kit: string | undefined, page: string | undefined): string | undefined {
  return page ? `${kit} ${page}` : kit;
}
