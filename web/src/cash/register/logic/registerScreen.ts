import type { CashStatus } from '../../../core/records/cashRecords';

export interface RegisterScreen {
  main: 'loading' | 'opening' | 'closing' | 'closed';
  /** The shift's advances card and journal show above the main area. */
  showsShiftCards: boolean;
  /** The journal takes new entries. */
  journalOpen: boolean;
}

/** What the view "Caja actual" shows for the register's state. */
export function registerScreen(status: CashStatus | undefined, nextShiftOpening: boolean): RegisterScreen {
  if (!status) return { main: 'loading', showsShiftCards: false, journalOpen: false };
  const showsShiftCards = Boolean(status.session) && !nextShiftOpening;
  const journalOpen = showsShiftCards && status.state === 'open';
  if (status.state === 'unopened' || nextShiftOpening) return { main: 'opening', showsShiftCards, journalOpen };
  return { main: status.state === 'open' ? 'closing' : 'closed', showsShiftCards, journalOpen };
}
