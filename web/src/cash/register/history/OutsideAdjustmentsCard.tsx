import { formatCop } from '../../../core/money/copFormat';
import type { HistoryAdjustmentRow } from './cashHistoryRecords';
import { storedAmount, sumAdjustmentTotals } from './closureFigures';
import { adjustmentDate, formatBusinessDate } from './historyDates';
import { historyTexts } from './historyTexts';
import styles from './CashHistory.module.css';

const texts = historyTexts.outside;

/** Returns and voids whose shift is still open or unknown: shown apart, never mixed into a closure. */
export function OutsideAdjustmentsCard({ rows }: { rows: readonly HistoryAdjustmentRow[] }) {
  if (rows.length === 0) return null;
  return (
    <section className={`${styles.card} ${styles.outside}`} aria-label={texts.label}>
      <h3>{texts.title}</h3>
      <p>{texts.text(rows.length, sumAdjustmentTotals(rows))}</p>
      <ul className={styles.outsideLines}>
        {rows.map((row) => (
          <li key={row.id}>
            <span>
              {formatBusinessDate(adjustmentDate(row))} · {row.number} · {row.cash_session_id ? texts.openShift : texts.noShift}
            </span>
            <strong>{formatCop(storedAmount(row.total_cop))}</strong>
          </li>
        ))}
      </ul>
    </section>
  );
}
