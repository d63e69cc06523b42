import { useVirtualizer } from '@tanstack/react-virtual';
import { useMemo, useRef, useState, type CSSProperties, type ReactNode } from 'react';
import { headerLabel, nextSort, sortRows, type DataTableColumn, type DataTableSort } from './dataTableColumns';
import styles from './DataTable.module.css';
import { observedRowHeight } from './observedRowHeight';
import stacked from './stackedRows.module.css';
import { useUnmeasuredRowsBox } from './useUnmeasuredRowsBox';

export interface DataTableProps<Row> {
  /** The table's name for assistive technology. */
  caption: string;
  columns: readonly DataTableColumn<Row>[];
  rows: readonly Row[];
  rowKey(row: Row): string;
  loading?: boolean;
  loadingText?: ReactNode;
  emptyText?: ReactNode;
  initialSort?: DataTableSort;
  /** Every row's least height in pixels; a row whose cells wrap grows, and is measured once drawn. */
  rowHeight?: number;
  /** The height of the scrolling box (a CSS length or pixels). */
  height?: number | string;
}

/**
 * A table whose rows are drawn only around the visible part, so a catalogue of ten thousand
 * products scrolls as lightly as one of ten; the heads stay on top and sort on click.
 */
export function DataTable<Row>({
  caption,
  columns,
  rows,
  rowKey,
  loading = false,
  loadingText = 'Cargando…',
  emptyText = 'No hay registros para mostrar.',
  initialSort,
  rowHeight = 44,
  height = 480,
}: DataTableProps<Row>) {
  const viewport = useRef<HTMLDivElement>(null);
  const [sort, setSort] = useState<DataTableSort | null>(initialSort ?? null);
  const sorted = useMemo(
    () => (sort ? sortRows(rows, columns.find((column) => column.key === sort.key), sort.direction) : rows),
    [rows, columns, sort],
  );
  const unmeasuredBox = useUnmeasuredRowsBox();
  const virtualizer = useVirtualizer({
    count: sorted.length,
    getScrollElement: () => viewport.current,
    estimateSize: () => rowHeight,
    measureElement: observedRowHeight(rowHeight),
    overscan: 10,
    initialRect: unmeasuredBox,
  });
  const items = virtualizer.getVirtualItems();
  const before = items[0]?.start ?? 0;
  const after = virtualizer.getTotalSize() - (items[items.length - 1]?.end ?? 0);
  const state = sorted.length > 0 ? null : loading ? loadingText : emptyText;

  return (
    <div ref={viewport} className={`${styles.viewport} ${stacked.box}`} style={{ height }}>
      <table className={`${styles.table} ${stacked.table}`} style={{ '--row-height': `${rowHeight}px` } as CSSProperties} aria-rowcount={sorted.length + 1} aria-busy={loading || undefined}>
        <caption className="visually-hidden">{caption}</caption>
        <colgroup>
          {columns.map((column) => (
            <col key={column.key} style={column.width ? { width: column.width } : undefined} />
          ))}
        </colgroup>
        <thead className={`${styles.head} ${stacked.head}`}>
          <tr aria-rowindex={1}>
            {columns.map((column) => {
              const direction = sort?.key === column.key ? sort.direction : undefined;
              return (
                <th key={column.key} scope="col" aria-sort={column.sortValue ? (direction ?? 'none') : undefined} data-align={column.align}>
                  {column.sortValue ? (
                    <button type="button" className={styles.sortButton} onClick={() => setSort((current) => nextSort(current, column.key))}>
                      {column.header}
                      <span aria-hidden="true" className={styles.sortMark}>
                        {direction === 'ascending' ? '▲' : direction === 'descending' ? '▼' : '↕'}
                      </span>
                    </button>
                  ) : (
                    column.header
                  )}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {state ? (
            <tr>
              <td colSpan={columns.length} className={styles.state} role={loading ? 'status' : undefined}>
                {state}
              </td>
            </tr>
          ) : null}
          {before > 0 ? <tr aria-hidden="true" style={{ height: before }} /> : null}
          {items.map((item) => {
            const row = sorted[item.index] as Row;
            return (
              <tr key={rowKey(row)} ref={virtualizer.measureElement} data-index={item.index} aria-rowindex={item.index + 2} className={`${styles.row} ${stacked.row}`}>
                {columns.map((column) => (
                  <td key={column.key} data-align={column.align} data-label={headerLabel(column.header)}>
                    {column.cell(row)}
                  </td>
                ))}
              </tr>
            );
          })}
          {after > 0 ? <tr aria-hidden="true" style={{ height: after }} /> : null}
        </tbody>
      </table>
    </div>
  );
}
