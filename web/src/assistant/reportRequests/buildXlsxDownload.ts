// A built workbook as the assistant offers it: the file, its name and what to say about it.
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import { buildXlsxWorkbook, xlsxMimeType } from '../../core/spreadsheet/xlsxWriter';
import { downloadHint } from './reportSentences';
import type { GeneratedReport } from './reportRequestRecords';

export function buildXlsxDownload(baseName: string, sentence: string, sheets: readonly WorkbookSheet[]): GeneratedReport {
  const bytes = buildXlsxWorkbook(sheets);
  return {
    kind: 'generated',
    blob: new Blob([bytes as Uint8Array<ArrayBuffer>], { type: xlsxMimeType }),
    fileName: `${baseName}.xlsx`,
    message: `${sentence}\n\n${downloadHint}`,
  };
}
