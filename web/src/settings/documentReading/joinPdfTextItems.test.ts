// @vitest-environment node
import { joinPdfTextItems } from './joinPdfTextItems';

describe('joinPdfTextItems', () => {
  it.each([
    ['a ligature inside a word', ['Pre', 'fi', 'jo: SETP'], 'Prefijo: SETP'],
    ['a ligature that begins a word, after a space piece', ['Fecha', ' ', 'fi', 'n 15/01/2026'], 'Fecha   fin 15/01/2026'],
    ['a ligature that ends a word, before a space piece', ['sta', 'ff', ' ', 'de turno'], 'staff   de turno'],
    ['a ligature given as its own character', ['Identi', 'ﬁ', 'cación'], 'Identificación'],
    ['pieces without ligatures', ['35. Razón social', 'TIENDA', 'fi 2'], '35. Razón social TIENDA fi 2'],
  ])('%s', (_name, pieces, text) => {
    expect(joinPdfTextItems(pieces)).toBe(text);
  });
});
