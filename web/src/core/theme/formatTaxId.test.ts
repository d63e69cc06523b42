// @vitest-environment node
import { formatTaxId } from './formatTaxId';

describe('formatTaxId', () => {
  it.each([
    ['900123456', '7', 'NIT 900123456-7'],
    [' 900123456 ', '', 'NIT 900123456'],
    ['900123456', undefined, 'NIT 900123456'],
    ['NIT 900.123.456-7', '7', 'NIT 900.123.456-7'],
    ['nit 900123456', '', 'nit 900123456'],
    ['  Nit 900123456-7  ', '', 'Nit 900123456-7'],
    ['NITRO 55', '', 'NIT NITRO 55'],
    ['', '7', 'NIT pendiente'],
    ['   ', '', 'NIT pendiente'],
    [null, '', 'NIT pendiente'],
  ])('%j with check digit %j reads %j', (taxId, checkDigit, text) => {
    expect(formatTaxId(taxId, checkDigit)).toBe(text);
  });
});
