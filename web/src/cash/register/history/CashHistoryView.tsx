// The confirmed closures of one branch, by day ("Resumen del día") or by month or period
// ("Resumen del mes"). It only reads: nothing here changes the register.
import { useReducer } from 'react';
import { usePageIsActive } from '../../../core/ui';
import { ShiftAdvancesCard } from '../../advances';
import { bogotaToday } from '../logic';
import { DailySummary } from './DailySummary';
import { downloadCashSummaryCsv } from './cashSummaryCsv';
import { adjustmentDate } from './historyDates';
import { historyTexts } from './historyTexts';
import { historyViewReducer, initialHistoryView, loadedPeriod, type CashHistoryViewKind } from './historyViewState';
import { MonthSummary } from './MonthSummary';
import { cashGoalKey } from './monthlyGoal';
import { OutsideAdjustmentsCard } from './OutsideAdjustmentsCard';
import { neighbourDates } from './periodFigures';
import { PeriodControls } from './PeriodControls';
import { useCashHistory } from './useCashHistory';
import { useMonthlyGoal } from './useMonthlyGoal';
import styles from './CashHistory.module.css';

export interface CashHistoryViewProps {
  tenantId: string;
  branchId: string;
  branchName: string;
  view: CashHistoryViewKind;
  onViewChange(view: CashHistoryViewKind): void;
}

export function CashHistoryView({ tenantId, branchId, branchName, view, onViewChange }: CashHistoryViewProps) {
  const active = usePageIsActive();
  const today = bogotaToday();
  const [state, dispatch] = useReducer(historyViewReducer, today, initialHistoryView);
  const period = loadedPeriod(state, view);
  const { report, loading, error, reload } = useCashHistory(tenantId, branchId, period.start, period.end);
  const [goalText, setGoalText] = useMonthlyGoal(cashGoalKey(tenantId, branchId, state.selectedDate));
  const fullMonth = state.periodKind === 'month';

  const outside = report
    ? view === 'month'
      ? report.outsideClosures
      : report.outsideClosures.filter((row) => adjustmentDate(row) === state.selectedDate)
    : [];
  const advancesPeriod = view === 'daily' ? { from: state.selectedDate, to: state.selectedDate } : { from: period.start, to: period.end };

  function openDate(date: string) {
    dispatch({ type: 'date', date });
    onViewChange('daily');
  }

  function download() {
    if (!report) return;
    downloadCashSummaryCsv({ report, branchName, start: period.start, end: period.end });
    dispatch({ type: 'exported', message: historyTexts.month.downloaded });
  }

  return (
    <section className={`cash-daily-view ${styles.history}`} aria-labelledby="cash-history-title">
      <ShiftAdvancesCard tenantId={tenantId} branchId={branchId} from={advancesPeriod.from} to={advancesPeriod.to} active={active} />
      <header className={styles.heading}>
        <p className="page-kicker">{historyTexts.heading.kicker}</p>
        <h2 id="cash-history-title">{view === 'daily' ? historyTexts.heading.daily : historyTexts.heading.month}</h2>
        <p>{historyTexts.heading.text}</p>
      </header>
      <PeriodControls view={view} state={state} neighbours={report ? neighbourDates(report, state.selectedDate) : {}} today={today} dispatch={dispatch} />
      <OutsideAdjustmentsCard rows={outside} />
      {error ? (
        <div className={styles.alert} role="alert">
          <p>{error}</p>
          <button type="button" className="secondary-button" onClick={reload}>
            {historyTexts.retry}
          </button>
        </div>
      ) : null}
      {loading ? <p>{historyTexts.loading}</p> : null}
      {report && view === 'daily' ? (
        <DailySummary
          report={report}
          date={state.selectedDate}
          selectedClosureId={state.selectedClosureId}
          onSelectClosure={(id) => dispatch({ type: 'closure', id })}
        />
      ) : null}
      {report && view === 'month' ? (
        <MonthSummary
          report={report}
          branchName={branchName}
          period={period}
          fullMonth={fullMonth}
          today={today}
          goalText={goalText}
          exportMessage={state.exportMessage}
          onGoalText={setGoalText}
          onDownload={download}
          onOpenDate={openDate}
        />
      ) : null}
    </section>
  );
}
