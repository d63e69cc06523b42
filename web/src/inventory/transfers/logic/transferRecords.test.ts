// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatTransferNumber } from './transferRecords';

describe('formatTransferNumber', () => {
  it.each([
    [7, 'TRS-000007'],
    [123, 'TRS-000123'],
    [1234567, 'TRS-1234567'],
  ])('%i gives %s', (number, text) => {
    expect(formatTransferNumber(number)).toBe(text);
  });
});
