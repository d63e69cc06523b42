import { formatCop } from '../../../core/money/copFormat';
import { formatBusinessDate } from './historyDates';
import { historyTexts } from './historyTexts';
import type { DayRow } from './periodFigures';
import styles from './CashHistory.module.css';

const texts = historyTexts.days;

export interface DayByDayTableProps {
  rows: readonly DayRow[];
  fullMonth: boolean;
  onOpenDate(date: string): void;
}

/** One row per date with activity; a row opens its date in the daily view. */
export function DayByDayTable({ rows, fullMonth, onOpenDate }: DayByDayTableProps) {
  return (
    <section className={styles.card} aria-label={fullMonth ? texts.titleMonth : texts.titlePeriod}>
      <h4>{fullMonth ? texts.titleMonth : texts.titlePeriod}</h4>
      <p className={styles.note}>{texts.hint}</p>
      {rows.length === 0 ? (
        <p>{fullMonth ? texts.emptyMonth : texts.emptyPeriod}</p>
      ) : (
        <div className={styles.tableScroll}>
          <table className={`${styles.table} ${styles.dayTable}`}>
            <thead>
              <tr>
                {texts.columns.map((column) => (
                  <th key={column} scope="col">
                    {column}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.date} onClick={() => onOpenDate(row.date)}>
                  <td>
                    <button
                      type="button"
                      className={styles.linkButton}
                      onClick={(event) => {
                        event.stopPropagation();
                        onOpenDate(row.date);
                      }}
                    >
                      {texts.open(formatBusinessDate(row.date))}
                    </button>
                  </td>
                  <td>{formatCop(row.cashSalesCop)}</td>
                  <td>{formatCop(row.nonCashSalesCop)}</td>
                  <td>{formatCop(row.creditSalesCop)}</td>
                  <td>{formatCop(row.totalCop)}</td>
                  <td>{formatCop(row.returnsCop)}</td>
                  <td>{formatCop(row.voidsCop)}</td>
                  <td>
                    <strong>{formatCop(row.netCop)}</strong>
                  </td>
                  <td>{row.closures}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
