// @vitest-environment node
import type { CashStatus } from '../../core/records/cashRecords';
import { cashGateKey, isCashGateShowing, isCashOpenToday } from './cashGate';

const today = '2026-03-10';
const status = (state: CashStatus['state'], session?: { id?: string; businessDate?: string }) =>
  ({ state, session: session as CashStatus['session'] }) as Pick<CashStatus, 'state' | 'session'>;

describe('cash gate', () => {
  it.each([
    ['open today', status('open', { id: 's1', businessDate: today }), ''],
    ['open since yesterday', status('open', { id: 's1', businessDate: '2026-03-09' }), 'branch-1:open:s1'],
    ['never opened', status('unopened'), 'branch-1:unopened:none'],
    ['closed, session without id', status('closed', { businessDate: today }), `branch-1:closed:${today}`],
    ['not loaded', undefined, ''],
  ])('%s → key %j', (_case, cashStatus, key) => {
    expect(cashGateKey('branch-1', cashStatus, today)).toBe(key);
  });

  it('counts only a register opened for today', () => {
    expect(isCashOpenToday(status('open', { id: 's1', businessDate: today }), today)).toBe(true);
    expect(isCashOpenToday(status('open', { id: 's1', businessDate: '2026-03-09' }), today)).toBe(false);
    expect(isCashOpenToday(status('closed', { id: 's1', businessDate: today }), today)).toBe(false);
  });

  it.each([
    [{ gateKey: 'b:unopened:none', dismissedGateKey: '', cartIsEmpty: true, invoicingOrder: false }, true],
    [{ gateKey: 'b:unopened:none', dismissedGateKey: 'b:unopened:none', cartIsEmpty: true, invoicingOrder: false }, false],
    [{ gateKey: 'c:unopened:none', dismissedGateKey: 'b:unopened:none', cartIsEmpty: true, invoicingOrder: false }, true],
    [{ gateKey: 'b:unopened:none', dismissedGateKey: '', cartIsEmpty: false, invoicingOrder: false }, false],
    [{ gateKey: 'b:unopened:none', dismissedGateKey: '', cartIsEmpty: false, invoicingOrder: true }, true],
    [{ gateKey: '', dismissedGateKey: '', cartIsEmpty: true, invoicingOrder: false }, false],
  ])('shows the gate for %j: %s', (situation, showing) => {
    expect(isCashGateShowing(situation)).toBe(showing);
  });
});
