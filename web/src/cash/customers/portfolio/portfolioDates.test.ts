// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { portfolioDateText } from './portfolioDates';

const inUtc = new Intl.DateTimeFormat('es-CO', { dateStyle: 'medium', timeZone: 'UTC' });

describe('portfolioDateText', () => {
  it.each([
    // A bare business date is that day wherever the device is.
    { value: '2026-03-01', shown: inUtc.format(new Date('2026-03-01T12:00:00Z')) },
    // 03:00 UTC is still the evening before in Bogotá.
    { value: '2026-03-01T03:00:00Z', shown: inUtc.format(new Date('2026-02-28T12:00:00Z')) },
    { value: '2024-02-30', shown: '2024-02-30' },
    { value: 'pronto', shown: 'pronto' },
  ])('shows $value as $shown', ({ value, shown }) => {
    expect(portfolioDateText(value)).toBe(shown);
  });
});
