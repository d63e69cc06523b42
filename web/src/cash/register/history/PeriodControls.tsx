// The date of the daily view with its arrows, or the month or custom bounds of the month view.
import { historyTexts } from './historyTexts';
import type { CashHistoryViewKind, HistoryViewAction, HistoryViewState } from './historyViewState';
import styles from './CashHistory.module.css';
import { DateInput } from '../../../core/ui';

const texts = historyTexts.controls;

export interface PeriodControlsProps {
  view: CashHistoryViewKind;
  state: HistoryViewState;
  neighbours: { previous?: string; next?: string };
  today: string;
  dispatch(action: HistoryViewAction): void;
}

export function PeriodControls({ view, state, neighbours, today, dispatch }: PeriodControlsProps) {
  if (view === 'daily') {
    const { previous, next } = neighbours;
    return (
      <div className={styles.controls}>
        <button
          type="button"
          className="secondary-button"
          aria-label={texts.previousDay}
          disabled={!previous}
          onClick={() => previous && dispatch({ type: 'date', date: previous })}
        >
          ←
        </button>
        <label className={styles.field}>
          {texts.date}
          <DateInput value={state.selectedDate} onChange={(date) => dispatch({ type: 'date', date })} />
        </label>
        <button
          type="button"
          className="secondary-button"
          aria-label={texts.nextDay}
          disabled={!next}
          onClick={() => next && dispatch({ type: 'date', date: next })}
        >
          →
        </button>
      </div>
    );
  }
  return (
    <div className={styles.controls}>
      <label className={styles.field}>
        {texts.periodBy}
        <select
          aria-label={texts.periodKind}
          value={state.periodKind}
          onChange={(event) => dispatch({ type: 'kind', kind: event.target.value === 'range' ? 'range' : 'month', today })}
        >
          <option value="month">{texts.fullMonth}</option>
          <option value="range">{texts.customRange}</option>
        </select>
      </label>
      {state.periodKind === 'month' ? (
        <label className={styles.field}>
          {texts.month}
          <input type="month" value={state.selectedDate.slice(0, 7)} onChange={(event) => dispatch({ type: 'month', month: event.target.value })} />
        </label>
      ) : (
        <>
          <label className={styles.field}>
            {texts.from}
            <DateInput value={state.rangeStart} max={state.rangeEnd} onChange={(date) => dispatch({ type: 'from', date })} />
          </label>
          <label className={styles.field}>
            {texts.to}
            <DateInput value={state.rangeEnd} min={state.rangeStart} onChange={(date) => dispatch({ type: 'to', date })} />
          </label>
        </>
      )}
    </div>
  );
}
