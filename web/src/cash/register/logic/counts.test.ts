// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  billDenominations,
  coinDenominations,
  commitDenominationTotal,
  countedCashFromCounts,
  countFromTyped,
  denominationLabel,
  denominationValue,
  emptyCashCounts,
  isCoinKey,
  stepCount,
  totalFieldDigits,
} from '.';

describe('counted cash', () => {
  it.each([
    { counts: { 'coin-1000': 3, '1000': 2 }, counted: 5_000 },
    { counts: { '100000': 1, '50': 3, '500': 1 }, counted: 100_650 },
    { counts: emptyCashCounts(), counted: 0 },
  ])('$counts counts $counted', ({ counts, counted }) => {
    expect(countedCashFromCounts(counts)).toBe(counted);
  });

  it('starts from the twelve keys at 0', () => {
    expect(Object.keys(emptyCashCounts()).sort()).toEqual([...billDenominations, ...coinDenominations].sort());
    expect(Object.values(emptyCashCounts())).toEqual(Array(12).fill(0));
  });

  it.each([
    { key: '100000', label: '$100 mil', coin: false },
    { key: '2000', label: '$2 mil', coin: false },
    { key: '1000', label: '$1 mil', coin: false },
    { key: 'coin-1000', label: '$1 mil', coin: true },
    { key: '500', label: '$500', coin: true },
    { key: '50', label: '$50', coin: true },
  ])('labels $key as "$label"', ({ key, label, coin }) => {
    expect(denominationLabel(denominationValue(key))).toBe(label);
    expect(isCoinKey(key)).toBe(coin);
  });
});

describe('count edits', () => {
  it.each([
    { typed: '12000', count: 10_000 },
    { typed: '-3', count: 0 },
    { typed: '2.7', count: 2 },
    { typed: '', count: 0 },
    { typed: 'abc', count: 0 },
    { typed: ' 7 ', count: 7 },
  ])('"$typed" is stored as $count', ({ typed, count }) => {
    expect(countFromTyped(typed)).toBe(count);
  });

  it('steps stay within 0 and 10000', () => {
    expect(stepCount(0, -1)).toBe(0);
    expect(stepCount(10_000, 1)).toBe(10_000);
    expect(stepCount(4, 1)).toBe(5);
  });
});

describe('denomination total field', () => {
  it('keeps digits only, at most ten', () => {
    expect(totalFieldDigits('$ 150.000')).toBe('150000');
    expect(totalFieldDigits('12345678901234')).toBe('1234567890');
  });

  it.each([
    { key: '50000', text: '150000', outcome: { count: 3 } },
    { key: '50000', text: '', outcome: { count: 0 } },
    { key: 'coin-1000', text: '4000', outcome: { count: 4 } },
    { key: '50', text: '9999999950', outcome: { count: 10_000 } },
    { key: '50000', text: '120000', outcome: { error: 'Usa un múltiplo exacto de $50 mil.' } },
    { key: '500', text: '750', outcome: { error: 'Usa un múltiplo exacto de $500.' } },
    { key: '1000', text: '1.5', outcome: { error: 'Usa un múltiplo exacto de $1 mil.' } },
  ])('"$text" on $key gives $outcome', ({ key, text, outcome }) => {
    expect(commitDenominationTotal(key, text)).toEqual(outcome);
  });
});
