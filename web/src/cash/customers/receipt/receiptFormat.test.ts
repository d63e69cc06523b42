// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { allocationTimingLabel, formatReceiptDateTime } from './receiptFormat';

describe('allocationTimingLabel', () => {
  it.each([
    ['early', 'Pagada antes del vencimiento'],
    ['on_time', 'Pagada a tiempo'],
    ['late', 'Pagada después del vencimiento'],
    [undefined, 'Aplicación FIFO'],
    ['', 'Aplicación FIFO'],
    ['ON_TIME', 'Aplicación FIFO'],
    ['toString', 'Aplicación FIFO'],
  ])('%s reads "%s"', (timing, label) => {
    expect(allocationTimingLabel(timing)).toBe(label);
  });
});

describe('formatReceiptDateTime', () => {
  it('reads the instant in Bogota, whatever the device zone: late evening there is still the day before', () => {
    expect(formatReceiptDateTime('2026-12-17T03:30:00Z')).toMatch(/^16\/12\/2026,\s10:30\sp\.\sm\.$/u);
  });

  it.each([undefined, null, '', 'no es una fecha'])('leaves %s empty', (value) => {
    expect(formatReceiptDateTime(value)).toBe('');
  });
});
