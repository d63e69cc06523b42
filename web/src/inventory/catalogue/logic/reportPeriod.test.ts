// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { initialReportPeriod, limitReportPeriod } from './reportPeriod';

describe('the download period', () => {
  it('starts on the first of the Bogota month, whatever the UTC date says', () => {
    // 22:00 on March 31 in Bogota is already April 1 in UTC.
    expect(initialReportPeriod(new Date('2026-04-01T03:00:00Z'))).toEqual({ from: '2026-03-01', to: '2026-03-31' });
  });

  it.each([
    [{ from: '2026-03-20', to: '2026-03-10' }, { from: '2026-03-10', to: '2026-03-10' }],
    [{ from: '2026-03-01', to: '2026-04-02' }, { from: '2026-03-01', to: '2026-03-31' }],
    [{ from: '2026-04-05', to: '2026-04-09' }, { from: '2026-03-31', to: '2026-03-31' }],
    [{ from: '2026-03-02', to: '2026-03-30' }, { from: '2026-03-02', to: '2026-03-30' }],
  ])('holds %j inside its limits as %j', (typed, held) => {
    expect(limitReportPeriod(typed, '2026-03-31')).toEqual(held);
  });
});
