// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { foldSearchText } from './foldSearchText';

describe('foldSearchText', () => {
  it.each([
    ['  Lucía RESTREPO ', 'lucia restrepo'],
    ['MUÑOZ Álvarez', 'munoz alvarez'],
    ['Ángela', 'angela'],
    ['R-000101', 'r-000101'],
    ['', ''],
  ])('%j folds to %j', (text, folded) => {
    expect(foldSearchText(text)).toBe(folded);
  });
});
