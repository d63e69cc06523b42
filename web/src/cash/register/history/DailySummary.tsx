// The closures of one date: the day's tiles when it had several shifts, then the chosen shift.
import { formatCop } from '../../../core/money/copFormat';
import type { CashHistoryReport } from './cashHistoryRecords';
import { ClosureDetail } from './ClosureDetail';
import { closingDifference, formatCashResult, storedAmount, sumAdjustmentTotals } from './closureFigures';
import { formatShortTime } from './historyDates';
import { historyTexts } from './historyTexts';
import { dayOfReport, periodFigures } from './periodFigures';
import { Tile } from './SummaryParts';
import styles from './CashHistory.module.css';

const texts = historyTexts.day;

export interface DailySummaryProps {
  report: CashHistoryReport;
  date: string;
  selectedClosureId: string | null;
  onSelectClosure(id: string): void;
}

export function DailySummary({ report, date, selectedClosureId, onSelectClosure }: DailySummaryProps) {
  const day = dayOfReport(report, date);
  if (day.closures.length === 0) {
    return (
      <section className={`${styles.card} ${styles.empty}`}>
        <h3>{texts.noClosure}</h3>
        {day.returns.length > 0 ? <p>{texts.returnsWithoutClosure(day.returns.length, sumAdjustmentTotals(day.returns))}</p> : null}
      </section>
    );
  }
  const selected = day.closures.find((closure) => closure.id === selectedClosureId) ?? day.closures.at(-1)!;
  const figures = periodFigures(day.closures, day.returns, day.voids);
  const difference = day.closures.reduce((total, closure) => total + closingDifference(closure), 0);
  return (
    <>
      {day.closures.length > 1 ? (
        <section className={styles.daySummary}>
          <dl className={styles.tiles}>
            <Tile label={texts.netSales} value={formatCop(figures.netCop)} />
            <Tile label={texts.returns} value={formatCop(figures.returnsCop)} />
            <Tile label={texts.voids} value={formatCop(figures.voidsCop)} />
            <Tile label={texts.openingBalance} value={formatCop(storedAmount(day.closures[0].opening_expected_cop))} />
            <Tile label={texts.handedBalance} value={formatCop(storedAmount(day.closures.at(-1)!.base_for_next_day_cop))} />
            <Tile label={texts.accumulatedDifference} value={formatCashResult(difference)} highlight={difference !== 0} />
          </dl>
          <p>{texts.closuresLine(day.closures.length)}</p>
          <div role="group" aria-label={texts.shiftGroup} className={styles.shiftButtons}>
            {day.closures.map((closure) => (
              <button
                key={closure.id}
                type="button"
                className="secondary-button"
                aria-pressed={closure.id === selected.id}
                onClick={() => onSelectClosure(closure.id)}
              >
                {texts.shiftButton(storedAmount(closure.shift_number), formatShortTime(closure.opened_at), formatShortTime(closure.closed_at))}
              </button>
            ))}
          </div>
        </section>
      ) : null}
      <ClosureDetail key={selected.id} closure={selected} report={report} />
    </>
  );
}
