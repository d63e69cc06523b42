import { describe, expect, it } from 'vitest';
import { changedPeriod } from './periodDates';
import { salesReportQuery } from './salesReportApi';

describe('changedPeriod', () => {
  const today = '2026-03-20';
  const current = { from: '2026-03-05', to: '2026-03-10' };
  it.each([
    ['an earlier start', 'from', '2026-02-01', { from: '2026-02-01', to: '2026-03-10' }],
    ['a start on the end day', 'from', '2026-03-10', { from: '2026-03-10', to: '2026-03-10' }],
    ['a start after the end: refused', 'from', '2026-03-11', current],
    ['an end up to today', 'to', today, { from: '2026-03-05', to: today }],
    ['an end after today: refused', 'to', '2026-03-21', current],
    ['an end before the start: refused', 'to', '2026-03-04', current],
    ['a cleared field: kept', 'to', '', current],
    ['an impossible date: kept', 'from', '2026-02-31', current],
  ] as const)('takes %s', (_case, field, value, expected) => {
    expect(changedPeriod(current, field, value, today)).toEqual(expected);
  });
});

describe('salesReportQuery', () => {
  it.each([
    ['every filter', { branchId: 'b 1', documentType: 'remittance', from: '2026-03-01', priceListId: 'l&2', to: '2026-03-31' }, '?branchId=b+1&documentType=remittance&from=2026-03-01&priceListId=l%262&to=2026-03-31'],
    ['only the dates', { branchId: '', documentType: '', from: '2026-03-01', priceListId: '', to: '2026-03-01' }, '?from=2026-03-01&to=2026-03-01'],
    ['nothing', { branchId: '', documentType: '', from: '', priceListId: '', to: '' }, ''],
  ] as const)('leaves out the empty filters: %s', (_case, filters, expected) => {
    expect(salesReportQuery(filters)).toBe(expected);
  });
});
