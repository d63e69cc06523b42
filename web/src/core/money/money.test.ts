// @vitest-environment node
import { formatCop } from './copFormat';
import { formatMoneyInput, normalizeMoneyInput, parseMoneyInput } from './moneyInput';

describe('formatCop', () => {
  it.each([
    [0, '0'],
    [999, '999'],
    [1000, '1.000'],
    [1500000, '1.500.000'],
    [123456789012, '123.456.789.012'],
    [1234.5, '1.235'],
    [0.5, '1'],
    [1234.49, '1.234'],
    [-2500, '-2.500'],
    [-2.5, '-2'],
    [-0.4, '0'],
  ])('%s pesos read "$" and %j, joined by a no-break space', (amount, number) => {
    expect(formatCop(amount)).toBe(`$\u00a0${number}`);
  });
});

describe('typed pesos', () => {
  it.each([
    // [typed, normalized, parsed]
    ['1.234.567', '1234567', 1234567],
    ['1234567', '1234567', 1234567],
    ['  1234567  ', '1234567', 1234567],
    ['12.3456', '123456', 123456],
    ['1.234.5678', '12345678', 12345678],
    ['999999999999', '999999999999', 999999999999],
    ['', '', 0],
    ['   ', '', 0],
    ['1,234,567', '1,234,567', NaN],
    ['12a', '12a', NaN],
    ['-500', '-500', NaN],
    ['1 000', '1 000', NaN],
    ['1234567890123', '1234567890123', NaN],
    ['1.234.567.890.123', '1.234.567.890.123', NaN],
    ['...', '...', NaN],
  ])('%j normalizes to %j and reads %s', (typed, normalized, parsed) => {
    expect(normalizeMoneyInput(typed)).toBe(normalized);
    expect(parseMoneyInput(typed)).toBe(parsed);
  });

  it.each([
    ['1500000', '1.500.000'],
    ['1.500.0001', '15.000.001'],
    ['0', '0'],
    ['', ''],
    ['  ', ''],
    ['12,5', '12,5'],
    ['abc ', 'abc '],
  ])('the field %j shows %j', (typed, shown) => {
    expect(formatMoneyInput(typed)).toBe(shown);
  });
});
