// @vitest-environment node
import { nitCheckDigit, nitProblem } from './nitCheck';

describe('nitCheckDigit', () => {
  it.each([
    ['800197268', '4', 'the DIAN\'s own NIT'],
    ['901234567', '7', '11 minus the remainder'],
    ['900000009', '0', 'remainder 0'],
    ['900000002', '1', 'remainder 1'],
  ])('%s has the check digit %s (%s)', (nit, digit) => {
    expect(nitCheckDigit(nit)).toBe(digit);
  });
});

describe('nitProblem', () => {
  it.each([
    ['a NIT with its check digit', '901234567', '7', null],
    ['a cédula without a check digit', '1020304050', '', null],
    ['a check digit that does not match', '901234567', '8', 'verificationDigit'],
    ['22 digits read from a photo', '9012345671234567890123', '7', 'nit'],
    ['two digits', '90', '', 'nit'],
    ['points and the check digit typed in', '901.234.567-7', '', 'nit'],
    ['blanks around it', ' 901234567 ', '7', 'nit'],
  ])('%s', (_name, nit, digit, problem) => {
    expect(nitProblem(nit, digit)).toBe(problem);
  });
});
