import { describe, expect, it } from 'vitest';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { product } from './movementFixtures.testing';
import { buildMovementRequest, canSubmitMovement, lineFigures, movementTotals, newDraftLine, type MovementDraftLine } from './movementLines';

const bodega = 'location-bodega';
const cafe = product({ id: 'cafe', name: 'Café', costPriceCop: 100, locationStock: { [bodega]: 5 } });

function line(quantity: string, unitCost = '100'): MovementDraftLine {
  return { ...newDraftLine(cafe), quantity, unitCost };
}

describe('a movement line', () => {
  it.each<[string, InventoryMovementKind, string, string, boolean]>([
    ['three decimals that floats get wrong', 'entry', '1.005', '100', false],
    ['the smallest quantity', 'entry', '0.007', '100', false],
    ['an empty cost, which counts as 0', 'entry', '2', '', false],
    ['all the stock going out', 'exit', '5', '', false],
    ['a quantity of 0', 'entry', '0', '100', true],
    ['an empty quantity', 'entry', '', '100', true],
    ['a lone point', 'entry', '.', '100', true],
    ['a cost of 13 digits', 'entry', '1', '1234567890123', true],
    ['an exit above the stock', 'exit', '5.001', '', true],
  ])('with %s is invalid: %s', (_case, kind, quantity, cost, invalid) => {
    expect(lineFigures(line(quantity, cost), kind, bodega).invalid).toBe(invalid);
  });

  it('totals half up in exact thousandths: 1.005 × $ 100 is $ 101', () => {
    expect(lineFigures(line('1.005', '100'), 'entry', bodega)).toMatchObject({ before: 5, quantity: 1.005, after: 6.005, total: 101 });
  });

  it('shows the exit valued at the product cost and a negative remainder above the stock', () => {
    expect(lineFigures(line('7'), 'exit', bodega)).toMatchObject({ before: 5, after: -2, cost: 100, total: 700, invalid: true });
  });

  it('reads its stock at the chosen location, 0 where the product has none', () => {
    expect(lineFigures(line('1'), 'exit', 'location-auxiliar')).toMatchObject({ before: 0, after: -1, invalid: true });
  });

  it('reads a cost typed grouped, digit after digit', () => {
    expect(lineFigures(line('2', '1.500.000'), 'entry', bodega)).toMatchObject({ cost: 1_500_000, total: 3_000_000, invalid: false });
  });
});

describe('the form totals and submission', () => {
  const queso = product({ id: 'queso', name: 'Queso', locationStock: { [bodega]: 1 } });

  it('sums quantities exactly and the rounded line totals, unreadable quantities as 0', () => {
    const lines = [line('0.1', '3'), line('0.2', '3'), { ...newDraftLine(queso), quantity: '.', unitCost: '10' }];
    expect(movementTotals(lines, 'entry', bodega)).toEqual({ lineCount: 3, units: 0.3, valueCop: 1, anyInvalid: true });
  });

  it.each([
    ['a complete movement', {}, true],
    ['no lines', { lines: [] }, false],
    ['no location', { locationId: '' }, false],
    ['no date', { effectiveDate: '' }, false],
    ['a save running', { saving: true }, false],
    ['an invalid line', { lines: [line('0')] }, false],
  ])('with %s can be submitted: %s', (_case, change, expected) => {
    const form = { kind: 'entry' as const, locationId: bodega, effectiveDate: '2025-03-01', lines: [line('1')], saving: false, ...change };
    expect(canSubmitMovement(form)).toBe(expected);
  });
});

describe('the request of a movement', () => {
  const base = { locationId: bodega, effectiveDate: '2025-03-01', invoiceNumber: '', reason: 'merma', note: '  ' };

  it('sends an entry with its costs, a trimmed lot and the invoice as typed, and leaves out what is empty', () => {
    const lines = [{ ...line('1.5', ''), lot: ' L-7 ', expiresOn: '2025-04-01' }, { ...newDraftLine(product({ id: 'queso', name: 'Queso' })), unitCost: '2.500' }];
    expect(buildMovementRequest({ ...base, kind: 'entry', invoiceNumber: ' FV-1 ', lines })).toEqual({
      effectiveDate: '2025-03-01',
      invoiceNumber: ' FV-1 ',
      kind: 'entry',
      lines: [
        { productId: 'cafe', quantity: 1.5, unitCostCop: 0, lot: 'L-7', expiresOn: '2025-04-01' },
        { productId: 'queso', quantity: 1, unitCostCop: 2500 },
      ],
      locationId: bodega,
    });
  });

  it('sends an exit with its reason and trimmed note, and no cost, lot or invoice', () => {
    const lines = [{ ...line('2'), lot: 'L-7' }];
    expect(buildMovementRequest({ ...base, kind: 'exit', invoiceNumber: 'FV-1', note: ' rota ', lines })).toEqual({
      effectiveDate: '2025-03-01',
      kind: 'exit',
      lines: [{ productId: 'cafe', quantity: 2 }],
      locationId: bodega,
      note: 'rota',
      reason: 'merma',
    });
  });
});
