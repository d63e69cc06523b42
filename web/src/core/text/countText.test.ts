// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { countText, countWord, quantityText } from './countText';

describe('texts built from a count', () => {
  it.each([
    [0, '0 líneas'],
    [1, '1 línea'],
    [2, '2 líneas'],
    [11, '11 líneas'],
    [21, '21 líneas'],
  ])('%d reads %j', (count, text) => {
    expect(countText(count, 'línea', 'líneas')).toBe(text);
  });

  it('gives the word alone where the sentence places the number itself', () => {
    expect([0, 1, 2].map((count) => countWord(count, 'activa', 'activas'))).toEqual(['activas', 'activa', 'activas']);
  });

  it.each([
    [1, '1 unidad'],
    [1.0001, '1 unidad'],
    [32.5, '32,5 unidades'],
    [0.3, '0,3 unidades'],
    [0.1 + 0.2, '0,3 unidades'],
    [1234.5, '1.234,5 unidades'],
    [0, '0 unidades'],
  ])('the quantity %d reads %j', (quantity, text) => {
    expect(quantityText(quantity, 'unidad', 'unidades')).toBe(text);
  });
});
