// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { sanitizeQuantityText } from './quantityText';

describe('sanitizeQuantityText', () => {
  it.each([
    ['1,2345', '1.234'],
    ['1.2.3', '1.23'],
    ['12', '12'],
    ['5.', '5.'],
    ['0,007', '0.007'],
    ['1,5,5', '1.55'],
    ['a1b2', '12'],
    ['-3', '3'],
    ['', ''],
  ])('%j becomes %j', (typed, kept) => {
    expect(sanitizeQuantityText(typed)).toBe(kept);
  });
});
