import { downloadBlob } from './downloadBlob';
import {
  contentTypesXml,
  rootRelationshipsXml,
  stylesXml,
  workbookRelationshipsXml,
  workbookXml,
} from './packageParts';
import { xlsxSheetName } from './sheetNames';
import { dosDateTime, writeStoredZip, type ZipEntry } from './storedZip';
import type { WorkbookSheet } from './workbookSheet';
import { worksheetXml } from './worksheetXml';
import { xlsxFileName } from './xlsxFileName';

const noSheetsText = 'El libro debe tener al menos una hoja.';
export const xlsxMimeType = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** The bytes of an .xlsx workbook holding `sheets` in their order, stamped with `now` (local time). */
export function buildXlsxWorkbook(sheets: readonly WorkbookSheet[], now: Date = new Date()): Uint8Array {
  if (sheets.length === 0) throw new Error(noSheetsText);
  const names: string[] = [];
  sheets.forEach((sheet, i) => names.push(xlsxSheetName(sheet.name, i, names)));

  const encoder = new TextEncoder();
  const text = (path: string, xml: string): ZipEntry => ({ path, chunks: [encoder.encode(xml)] });
  const entries: ZipEntry[] = [
    text('[Content_Types].xml', contentTypesXml(sheets.length)),
    text('_rels/.rels', rootRelationshipsXml()),
    text('xl/workbook.xml', workbookXml(names)),
    text('xl/_rels/workbook.xml.rels', workbookRelationshipsXml(sheets.length)),
    text('xl/styles.xml', stylesXml()),
    ...sheets.map((sheet, i) => ({ path: `xl/worksheets/sheet${i + 1}.xml`, chunks: worksheetXml(sheet) })),
  ];
  return writeStoredZip(entries, dosDateTime(now));
}

/** Builds the workbook and hands it to the browser as the download "<clean base name>.xlsx". */
export function downloadXlsxWorkbook(baseName: string, sheets: readonly WorkbookSheet[]): void {
  const bytes = buildXlsxWorkbook(sheets);
  downloadBlob(`${xlsxFileName(baseName)}.xlsx`, new Blob([bytes as Uint8Array<ArrayBuffer>], { type: xlsxMimeType }));
}
