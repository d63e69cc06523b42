import { expect } from 'vitest';
import type { ShownWorkbook } from './shownCells.testing';

/** The number a shown text stands for: "1,500" is 1500 and "8.5%" is 0.085. */
function readShown(shown: string): number {
  const plain = Number(shown.replace(/,/g, '').replace(/%$/, ''));
  return shown.endsWith('%') ? plain / 100 : plain;
}

/** Every numeric cell holds at most three decimals and shows the value it holds. */
export function expectEveryNumberShownAsHeld(workbook: ShownWorkbook): void {
  for (const [sheet, cells] of workbook) {
    for (const [reference, { shown, value }] of cells) {
      const where = `${sheet}!${reference} shown as ${shown}`;
      expect(Number.isInteger((value as number) * 1000), where).toBe(true);
      expect(readShown(shown), where).toBeCloseTo(value as number, 9);
    }
  }
}
