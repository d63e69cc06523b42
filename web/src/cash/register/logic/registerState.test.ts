// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CashStatus } from '../../../core/records/cashRecords';
import { bogotaToday, isPendingShift, registerScreen } from '.';

const status = (state: CashStatus['state'], businessDate?: string) =>
  ({ state, session: businessDate ? { id: 's1', businessDate } : undefined }) as unknown as CashStatus;

describe('pending shift', () => {
  it('takes the Bogota date at 21:00 there, already the next day in UTC', () => {
    expect(bogotaToday(new Date('2025-03-04T02:00:00Z'))).toBe('2025-03-03');
  });

  it.each([
    { state: 'open' as const, date: '2025-03-02', pending: true },
    { state: 'open' as const, date: '2025-03-03', pending: false },
    { state: 'closed' as const, date: '2025-03-02', pending: false },
    { state: 'unopened' as const, date: undefined, pending: false },
  ])('$state on $date is pending: $pending', ({ state, date, pending }) => {
    expect(isPendingShift(status(state, date), bogotaToday(new Date('2025-03-04T02:00:00Z')))).toBe(pending);
  });
});

describe('what the register shows', () => {
  it.each([
    { name: 'loading', status: undefined, next: false, screen: { main: 'loading', showsShiftCards: false, journalOpen: false } },
    { name: 'unopened', status: status('unopened'), next: false, screen: { main: 'opening', showsShiftCards: false, journalOpen: false } },
    { name: 'unopened with a session', status: status('unopened', '2025-03-01'), next: false, screen: { main: 'opening', showsShiftCards: true, journalOpen: false } },
    { name: 'open', status: status('open', '2025-03-03'), next: false, screen: { main: 'closing', showsShiftCards: true, journalOpen: true } },
    { name: 'closed', status: status('closed', '2025-03-03'), next: false, screen: { main: 'closed', showsShiftCards: true, journalOpen: false } },
    { name: 'closed, next shift under way', status: status('closed', '2025-03-03'), next: true, screen: { main: 'opening', showsShiftCards: false, journalOpen: false } },
  ])('$name', ({ status: current, next, screen }) => {
    expect(registerScreen(current, next)).toEqual(screen);
  });
});
