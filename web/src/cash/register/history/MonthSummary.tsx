// The printable summary of a month or a custom period, with its goal and its CSV download.
import { formatCop } from '../../../core/money/copFormat';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import type { CashHistoryReport } from './cashHistoryRecords';
import { formatCashResult } from './closureFigures';
import { DayByDayTable } from './DayByDayTable';
import { GoalSection } from './GoalSection';
import { formatBusinessDate, formatMonthLabel } from './historyDates';
import { historyTexts } from './historyTexts';
import { goalCopFromText, goalProgress } from './monthlyGoal';
import { dayRows, periodFigures } from './periodFigures';
import { SalesByMediumCard } from './SalesByMediumCard';
import { Line, Tile } from './SummaryParts';
import styles from './CashHistory.module.css';

const texts = historyTexts.month;
const otherTexts = historyTexts.other;

export interface MonthSummaryProps {
  report: CashHistoryReport;
  branchName: string;
  period: { start: string; end: string };
  fullMonth: boolean;
  today: string;
  goalText: string;
  exportMessage: string | null;
  onGoalText(text: string): void;
  onDownload(): void;
  onOpenDate(date: string): void;
}

export function MonthSummary(props: MonthSummaryProps) {
  const { report, branchName, period, fullMonth, today, goalText, exportMessage } = props;
  const figures = periodFigures(report.closures, report.returns, report.voids);
  const goalCop = goalCopFromText(goalText);
  const progress = goalProgress(figures.netCop, goalCop, period.start, today);
  const periodLabel = fullMonth ? formatMonthLabel(period.start) : `${formatBusinessDate(period.start)} – ${formatBusinessDate(period.end)}`;

  return (
    <article className={`cash-daily-document ${styles.document}`} data-format="letter" aria-label={texts.title}>
      <header className={styles.documentHeader}>
        <div>
          <h3>{texts.title}</h3>
          <p>{branchName}</p>
          <p>{periodLabel}</p>
        </div>
        <div className={`${styles.exportControls} no-print`}>
          <button type="button" className="secondary-button" onClick={props.onDownload}>
            {texts.download}
          </button>
          <PrintToolbar format="letter" printLabel={texts.print} />
          <p className={styles.note}>{texts.downloadHint}</p>
          {exportMessage ? <p role="status">{exportMessage}</p> : null}
        </div>
      </header>

      <dl className={styles.tiles}>
        <Tile label={fullMonth ? texts.netSalesMonth : texts.netSalesPeriod} value={formatCop(figures.netCop)} />
        <Tile label={texts.returns} value={formatCop(figures.returnsCop)} />
        <Tile label={texts.voids} value={formatCop(figures.voidsCop)} />
        <Tile label={texts.averageTicket} value={formatCop(figures.averageTicketCop)} />
        {!fullMonth ? (
          <Tile label={texts.accumulatedDifference} value={formatCashResult(figures.differenceCop)} highlight={figures.differenceCop !== 0} />
        ) : goalCop > 0 ? (
          <Tile label={texts.missingForGoal} value={formatCop(progress.missingCop)} />
        ) : (
          <Tile label={texts.nextGoal} value={texts.defineGoal} />
        )}
      </dl>

      {fullMonth ? (
        <GoalSection
          countsLine={texts.monthCounts(figures.documents, figures.closures)}
          goalText={goalText}
          goalCop={goalCop}
          progress={progress}
          onGoalText={props.onGoalText}
        />
      ) : (
        <p>{texts.periodCounts(figures.documents, figures.closures)}</p>
      )}

      <div className={styles.cards}>
        <SalesByMediumCard figures={figures} />
        <section className={styles.card} aria-label={fullMonth ? otherTexts.titleMonth : otherTexts.titlePeriod}>
          <h4>{fullMonth ? otherTexts.titleMonth : otherTexts.titlePeriod}</h4>
          <dl className={styles.lines}>
            <Line label={otherTexts.collections} value={figures.collectionsCop} />
            <Line label={otherTexts.otherIncome} value={figures.otherIncomeCop} />
            <Line label={otherTexts.expenses} value={figures.expensesCop} />
          </dl>
          <p>
            <strong>{figures.closures > 0 ? formatCashResult(figures.differenceCop) : otherTexts.noClosures}</strong>
          </p>
        </section>
      </div>

      <DayByDayTable rows={dayRows(report)} fullMonth={fullMonth} onOpenDate={props.onOpenDate} />
      <TendralPrintFooter />
    </article>
  );
}
