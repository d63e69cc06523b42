// @vitest-environment node
import { parseSaleMoneyInput } from './saleMoneyInput';

describe('parseSaleMoneyInput', () => {
  it.each([
    ['$ 12.500', 12500],
    ['1.500', 1500],
    ['1.5', 2],
    ['1,5', 2],
    ['12.50', 13],
    ['1.234,56', 1235],
    ['01.500', 2],
    ['', 0],
    ['   ', 0],
    ['$', 0],
    ['12,', 12],
    ['12.', 12],
    ['12.5000', 13],
    ['12.4999', 12],
    ['0,5', 1],
    ['0,49', 0],
    ['  $12 ', 12],
    ['007', 7],
    ['1.234.567', 1234567],
    ['999.999.999.999', 999_999_999_999],
    ['999999999999,4', 999_999_999_999],
  ])('reads %j as %d pesos', (text, pesos) => {
    expect(parseSaleMoneyInput(text)).toBe(pesos);
  });

  it.each([
    '1.000.000.000.000',
    '999999999999,5',
    '1.234.5',
    '1 000',
    '-5',
    '.5',
    ',5',
    '12a',
    '1,2,3',
    '$$5',
    '5 $',
    '1.23,4',
  ])('refuses %j', (text) => {
    expect(parseSaleMoneyInput(text)).toBeNaN();
  });
});
