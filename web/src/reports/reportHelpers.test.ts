// @vitest-environment node
import { ageingBucket, daysPastDue, inDateRange, reportDate, reportDateTime } from './reportDates';
import { labelOf, receivableStatusLabel, returnReasonLabel } from './reportLabels';
import { sumOf } from './sumOf';

describe('daysPastDue and ageingBucket at a cut-off of 2026-06-30', () => {
  it.each([
    ['due on the cut-off', '2026-06-30', 0, 'Al día'],
    ['due after the cut-off', '2026-07-15', 0, 'Al día'],
    ['1 day', '2026-06-29', 1, '1–30 días'],
    ['30 days', '2026-05-31', 30, '1–30 días'],
    ['31 days', '2026-05-30', 31, '31–60 días'],
    ['60 days', '2026-05-01', 60, '31–60 días'],
    ['61 days', '2026-04-30', 61, '61–90 días'],
    ['90 days', '2026-04-01', 90, '61–90 días'],
    ['91 days', '2026-03-31', 91, 'Más de 90 días'],
    ['a timestamp due date reads as its Bogota date', '2026-06-30T03:00:00Z', 1, '1–30 días'],
    ['an empty due date', '', 0, 'Al día'],
    ['a missing due date', undefined, 0, 'Al día'],
    ['an unreadable due date', '30/05/2026', 0, 'Al día'],
  ])('%s', (_, dueAt, days, bucket) => {
    expect(daysPastDue(dueAt, '2026-06-30')).toBe(days);
    expect(ageingBucket(dueAt, '2026-06-30')).toBe(bucket);
  });
});

describe('reportDate', () => {
  it.each([
    ['a calendar date', '2026-03-31', '2026-03-31'],
    ['a date with a time but no T', '2026-03-31 23:59:00', '2026-03-31'],
    ['23:30 Bogota time on the last day of a month', '2026-04-01T04:30:00Z', '2026-03-31'],
    ['the same instant with its offset', '2026-03-31T23:30:00-05:00', '2026-03-31'],
    ['midnight Bogota time', '2026-04-01T05:00:00Z', '2026-04-01'],
    ['an unreadable timestamp keeps its first 10 characters', '2026-13-45Tnope', '2026-13-45'],
    ['empty', '', ''],
  ])('%s', (_, value, date) => {
    expect(reportDate(value)).toBe(date);
  });
});

describe('inDateRange', () => {
  it.each([
    ['inside both bounds', '2026-03-15', '2026-03-01', '2026-03-31', true],
    ['on the first day', '2026-03-01', '2026-03-01', '2026-03-31', true],
    ['a timestamp at 23:30 Bogota time on the last day', '2026-04-01T04:30:00Z', '2026-03-01', '2026-03-31', true],
    ['the day after the range', '2026-04-01T05:00:00Z', '2026-03-01', '2026-03-31', false],
    ['before the range', '2026-02-28', '2026-03-01', '2026-03-31', false],
    ['no start, before the end', '2020-01-01', '', '2026-03-31', true],
    ['no start, after the end', '2026-04-02', undefined, '2026-03-31', false],
    ['no end, after the start', '2030-01-01', '2026-03-01', '', true],
    ['no end, before the start', '2026-02-01', '2026-03-01', undefined, false],
    ['no bounds at all', '1999-12-31', '', '', true],
  ])('%s', (_, value, from, to, inside) => {
    expect(inDateRange(value, from, to)).toBe(inside);
  });
});

describe('reportDateTime', () => {
  it.each([
    ['late evening crosses midnight UTC', '2026-03-10T04:30:00Z', '9/03/26, 11:30 p. m.'],
    ['morning', '2026-03-05T15:00:00Z', '5/03/26, 10:00 a. m.'],
    ['missing', undefined, ''],
    ['unreadable', 'ayer', ''],
  ])('%s', (_, value, text) => {
    expect(reportDateTime(value)).toBe(text);
  });
});

describe('labels', () => {
  it.each([
    ['paid', 'Pagada'],
    ['overdue', 'Vencida'],
    ['due_soon', 'Por vencer'],
    ['current', 'Al día'],
    ['archived', 'Al día'],
    ['toString', 'Al día'],
  ])('receivable status %s reads "%s"', (status, label) => {
    expect(receivableStatusLabel(status)).toBe(label);
  });

  it('finds no label for an unknown code, nor for a name every object inherits', () => {
    expect(labelOf(returnReasonLabel, 'wrong_product')).toBe('Producto equivocado');
    expect(labelOf(returnReasonLabel, 'lost')).toBeUndefined();
    expect(labelOf(returnReasonLabel, 'constructor')).toBeUndefined();
    expect(labelOf(returnReasonLabel, undefined)).toBeUndefined();
  });
});

describe('sumOf', () => {
  it.each([
    ['an empty list', [], 0],
    ['whole pesos', [{ value: 1500 }, { value: -500 }], 1000],
    ['missing numbers count as 0', [{ value: 7 }, {}, { value: null }], 7],
    ['quantities lose the binary noise of their sum', [{ value: 0.1 }, { value: 0.2 }], 0.3],
  ])('%s', (_, list: Array<{ value?: number | null }>, total) => {
    expect(sumOf(list, 'value')).toBe(total);
  });

  it('sums what a function reads', () => {
    expect(sumOf([{ lines: [{ q: 1 }, { q: 2 }] }, { lines: [{ q: 0.5 }] }], (item) => sumOf(item.lines, 'q'))).toBe(3.5);
  });
});
