import { read, utils } from 'xlsx';

/** A cell as a spreadsheet program shows it: its text, and the number it holds. */
interface ShownCell {
  shown: string;
  value: number | string | boolean;
}

/** Each sheet's numeric cells by reference. */
export type ShownWorkbook = Map<string, Map<string, ShownCell>>;

/**
 * Opens workbook bytes with SheetJS, a reader of its own, and answers each sheet's numeric cells
 * by reference, each with the text its number format gives.
 */
export function shownNumbers(bytes: Uint8Array): ShownWorkbook {
  const workbook = read(bytes, { type: 'array', cellNF: true, cellText: true });
  const sheets = new Map<string, Map<string, ShownCell>>();
  for (const name of workbook.SheetNames) {
    const cells = new Map<string, ShownCell>();
    for (const [reference, cell] of Object.entries(workbook.Sheets[name])) {
      if (reference.startsWith('!') || cell.t !== 'n') continue;
      cells.set(reference, { shown: utils.format_cell(cell), value: cell.v });
    }
    sheets.set(name, cells);
  }
  return sheets;
}
