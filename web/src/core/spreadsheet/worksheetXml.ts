import { fromThousandths, toThousandths } from '../records/stockQuantity';
import { xlsxColumnLetters } from './columnLetters';
import { Utf8Sink } from './utf8Sink';
import type { WorkbookCell, WorkbookSheet } from './workbookSheet';
import { escapeXmlText } from './xmlText';

export const xmlDeclaration = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';

const minColumnWidth = 10;
const maxColumnWidth = 42;
const headerStyle = 1;
const numberStyle = 2;
const decimalStyle = 3;
const shareStyle = 4;
const plainStyle = 0;

function isEmpty(cell: WorkbookCell): cell is null | undefined | '' {
  return cell === undefined || cell === null || cell === '';
}

/**
 * A number as it is stored: whole numbers untouched, others to the thousandth, which is all that
 * quantities carry and all that a share shown to a tenth of a percent needs.
 */
function storedNumber(value: number): number {
  if (!Number.isFinite(value)) return 0;
  return Number.isInteger(value) ? value : fromThousandths(toThousandths(value));
}

function cellTextLength(cell: WorkbookCell): number {
  if (typeof cell === 'number') return String(storedNumber(cell)).length;
  return isEmpty(cell) ? 0 : String(cell).length;
}

function clampWidth(width: number): number {
  return Math.min(Math.max(width, minColumnWidth), maxColumnWidth);
}

/** Width of each column: the given one, else the longest text plus 2; always 10 to 42. */
export function xlsxColumnWidths(sheet: WorkbookSheet): number[] {
  const given = sheet.columns ?? [];
  let count = given.length;
  for (const row of sheet.rows) count = Math.max(count, row.length);

  const widths: number[] = [];
  const measured: number[] = [];
  for (let p = 0; p < count; p += 1) {
    const width = given[p];
    if (typeof width === 'number' && Number.isFinite(width)) widths[p] = clampWidth(width);
    else measured.push(p);
  }
  for (const p of measured) {
    let longest = 0;
    for (const row of sheet.rows) longest = Math.max(longest, cellTextLength(row[p]));
    widths[p] = clampWidth(longest + 2);
  }
  return widths;
}

function numberStyleOf(value: number, share: boolean): number {
  if (share) return shareStyle;
  return Number.isInteger(value) ? numberStyle : decimalStyle;
}

function cellXml(reference: string, cell: WorkbookCell, header: boolean, share: boolean): string {
  if (typeof cell === 'number') {
    const value = storedNumber(cell);
    const style = header ? headerStyle : numberStyleOf(value, share);
    // String() gives the shortest decimal form that reads back as the same number.
    return `<c r="${reference}" s="${style}"><v>${String(value)}</v></c>`;
  }
  const style = header ? headerStyle : plainStyle;
  if (isEmpty(cell)) return `<c r="${reference}" s="${style}"/>`;
  if (typeof cell === 'boolean') return `<c r="${reference}" s="${style}" t="b"><v>${cell ? 1 : 0}</v></c>`;
  return `<c r="${reference}" s="${style}" t="inlineStr"><is><t xml:space="preserve">${escapeXmlText(String(cell))}</t></is></c>`;
}

/** The worksheet part of one sheet, as UTF-8 pieces. */
export function worksheetXml(sheet: WorkbookSheet): Uint8Array[] {
  const widths = xlsxColumnWidths(sheet);
  const letters = widths.map((_, p) => xlsxColumnLetters(p));
  const shares = new Set(sheet.shareColumns);
  const sink = new Utf8Sink();

  sink.write(
    `${xmlDeclaration}<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">` +
      '<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>',
  );
  if (widths.length > 0) {
    let cols = '<cols>';
    widths.forEach((width, p) => {
      cols += `<col min="${p + 1}" max="${p + 1}" width="${width}" customWidth="1"/>`;
    });
    sink.write(`${cols}</cols>`);
  }

  sink.write('<sheetData>');
  sheet.rows.forEach((row, index) => {
    const r = index + 1;
    let xml = `<row r="${r}">`;
    for (let p = 0; p < row.length; p += 1) xml += cellXml(letters[p] + r, row[p], index === 0, shares.has(p));
    sink.write(`${xml}</row>`);
  });
  sink.write('</sheetData>');

  if (sheet.rows.length > 1 && widths.length > 0) {
    sink.write(`<autoFilter ref="A1:${letters[letters.length - 1]}${sheet.rows.length}"/>`);
  }
  sink.write('</worksheet>');
  return sink.finish();
}
