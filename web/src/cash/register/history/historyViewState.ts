// What the operator chose in the closure history: the date, the kind of period and its bounds.
// The daily view loads the whole month of its date and picks the date from it.
import type { CashRegisterView } from '../cashRegisterView';
import { monthEndDate, monthStartDate } from './historyDates';

export type CashHistoryViewKind = Exclude<CashRegisterView, 'today'>;
type PeriodKind = 'month' | 'range';

export interface HistoryViewState {
  selectedDate: string;
  periodKind: PeriodKind;
  rangeStart: string;
  rangeEnd: string;
  selectedClosureId: string | null;
  exportMessage: string | null;
}

export type HistoryViewAction =
  | { type: 'kind'; kind: PeriodKind; today: string }
  | { type: 'month'; month: string }
  | { type: 'from'; date: string }
  | { type: 'to'; date: string }
  | { type: 'date'; date: string }
  | { type: 'closure'; id: string }
  | { type: 'exported'; message: string };

export function initialHistoryView(today: string): HistoryViewState {
  return {
    selectedDate: today,
    periodKind: 'month',
    rangeStart: monthStartDate(today),
    rangeEnd: today,
    selectedClosureId: null,
    exportMessage: null,
  };
}

export function historyViewReducer(state: HistoryViewState, action: HistoryViewAction): HistoryViewState {
  switch (action.type) {
    case 'kind': {
      if (action.kind === 'month') return { ...state, periodKind: 'month', exportMessage: null };
      const month = state.selectedDate.slice(0, 7);
      const rangeEnd = month === action.today.slice(0, 7) ? action.today : monthEndDate(month);
      return { ...state, periodKind: 'range', rangeStart: monthStartDate(month), rangeEnd, exportMessage: null };
    }
    case 'month':
      if (!action.month) return state;
      return { ...state, selectedDate: monthStartDate(action.month), selectedClosureId: null, exportMessage: null };
    case 'from':
      if (!action.date) return state;
      return { ...state, rangeStart: action.date, rangeEnd: action.date > state.rangeEnd ? action.date : state.rangeEnd, exportMessage: null };
    case 'to':
      if (!action.date) return state;
      return { ...state, rangeEnd: action.date, rangeStart: action.date < state.rangeStart ? action.date : state.rangeStart, exportMessage: null };
    case 'date':
      if (!action.date) return state;
      return { ...state, selectedDate: action.date, selectedClosureId: null };
    case 'closure':
      return { ...state, selectedClosureId: action.id };
    case 'exported':
      return { ...state, exportMessage: action.message };
  }
}

/** The period to load: the custom bounds in the month view's range kind, else the month of the date. */
export function loadedPeriod(state: HistoryViewState, view: CashHistoryViewKind): { start: string; end: string } {
  if (view === 'month' && state.periodKind === 'range') return { start: state.rangeStart, end: state.rangeEnd };
  return { start: monthStartDate(state.selectedDate), end: monthEndDate(state.selectedDate) };
}
