import { describe, expect, it } from 'vitest';
import { product } from '../../movements/logic/movementFixtures.testing';
import { addTransferLine, editTransferLine, type LinesOutcome, type TransferDraftLine } from './transferLines';

const origin = 'origin';
const cafe = product({ id: 'cafe', name: 'Café', locationStock: { [origin]: 3 } });
const arroz = product({ id: 'arroz', name: 'Arroz', locationStock: { [origin]: 10 } });

function linesOf(outcome: LinesOutcome): TransferDraftLine[] {
  if ('error' in outcome) throw new Error(outcome.error);
  return outcome.lines;
}

describe('adding transfer lines', () => {
  it('refuses 2 more units when 2 of 3 are already on the line, and keeps the 2', () => {
    const lines = linesOf(addTransferLine([], cafe, 2, origin));
    expect(addTransferLine(lines, cafe, 2, origin)).toEqual({ error: 'La cantidad supera las existencias de la bodega de origen.' });
    expect(lines).toEqual([{ product: cafe, quantity: 2 }]);
  });

  it('sums a product added again into one line moved to the end', () => {
    let lines = linesOf(addTransferLine([], arroz, 2, origin));
    lines = linesOf(addTransferLine(lines, cafe, 1, origin));
    lines = linesOf(addTransferLine(lines, arroz, 3, origin));
    expect(lines.map((line) => [line.product.id, line.quantity])).toEqual([
      ['cafe', 1],
      ['arroz', 5],
    ]);
  });

  it('sums in thousandths: 0.1 and 0.2 make 0.3', () => {
    const lines = linesOf(addTransferLine(linesOf(addTransferLine([], arroz, 0.1, origin)), arroz, 0.2, origin));
    expect(lines[0]!.quantity).toBe(0.3);
  });

  it.each([
    ['no product', undefined, 1],
    ['zero', cafe, 0],
    ['four decimals', cafe, 0.0001],
    ['not a number', cafe, Number.NaN],
  ])('refuses %s', (_, chosen, quantity) => {
    expect(addTransferLine([], chosen, quantity, origin)).toEqual({ error: 'Selecciona un producto y una cantidad válida, hasta 3 decimales.' });
  });

  it('takes the exact stock, and counts a missing location entry as 0', () => {
    expect(linesOf(addTransferLine([], cafe, 3, origin))).toHaveLength(1);
    expect(addTransferLine([], cafe, 1, 'elsewhere')).toEqual({ error: 'La cantidad supera las existencias de la bodega de origen.' });
  });
});

describe('editing a line quantity', () => {
  const lines = [{ product: cafe, quantity: 2 }];
  it.each(['', '0', '-1', '4', '1.2345', 'abc'])('refuses %j and keeps the line', (text) => {
    expect(editTransferLine(lines, 'cafe', text, origin)).toEqual({ error: 'Cantidad inválida o superior a las existencias.' });
  });

  it('replaces the quantity with a valid one', () => {
    expect(linesOf(editTransferLine(lines, 'cafe', '2.5', origin))).toEqual([{ product: cafe, quantity: 2.5 }]);
  });
});
