// @vitest-environment node
// The workbooks as bytes: what the spreadsheet writer packs is what the builders meant.
import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { buildXlsxWorkbook } from '../core/spreadsheet/xlsxWriter';
import { readStoredZip } from '../core/spreadsheet/zipReader.testing';
import { buildInventoryWorkbook } from './inventoryWorkbook';
import { buildMovementsWorkbook } from './movementsWorkbook';
import { buildPortfolioWorkbook } from './portfolioWorkbook';
import {
  fixtureInventoryInput,
  fixtureMovements,
  fixturePortfolio,
  fixtureSalesReportInput,
  portfolioFrom,
  portfolioTo,
} from './reportFixtures.testing';
import { buildSalesReportWorkbook } from './salesReportWorkbook';

const unescape = (text: string) =>
  text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

interface ReadSheet {
  name: string;
  /** Each row as the number of cells the worksheet holds. */
  rowLengths: number[];
  header: string[];
}

function readWorkbook(sheets: WorkbookSheet[]): ReadSheet[] {
  const { entries } = readStoredZip(buildXlsxWorkbook(sheets, new Date(2026, 2, 31, 12)));
  const part = (path: string) => new TextDecoder().decode(entries.find((entry) => entry.path === path)!.data);
  const names = [...part('xl/workbook.xml').matchAll(/<sheet name="([^"]*)"/g)].map((match) => unescape(match[1]));
  return names.map((name, index) => {
    const rows = [...part(`xl/worksheets/sheet${index + 1}.xml`).matchAll(/<row r="\d+">(.*?)<\/row>/g)].map((match) => match[1]);
    return {
      name,
      rowLengths: rows.map((row) => (row.match(/<c /g) ?? []).length),
      header: [...(rows[0] ?? '').matchAll(/<t xml:space="preserve">(.*?)<\/t>/g)].map((match) => unescape(match[1])),
    };
  });
}


describe('workbooks read back from their bytes', () => {
  it.each([
    ['sales', buildSalesReportWorkbook(fixtureSalesReportInput)],
    ['sales without costs', buildSalesReportWorkbook({ ...fixtureSalesReportInput, costsVisible: false })],
    ['portfolio', buildPortfolioWorkbook({ portfolio: fixturePortfolio, from: portfolioFrom, to: portfolioTo })],
    ['inventory', buildInventoryWorkbook({ ...fixtureInventoryInput, costsVisible: true })],
    ['inventory without costs', buildInventoryWorkbook(fixtureInventoryInput)],
    ['movements', buildMovementsWorkbook({ kind: 'entry', movements: fixtureMovements, from: '', to: '' })],
  ])('%s: sheet names in order, header rows and row lengths', (_, sheets) => {
    expect(readWorkbook(sheets)).toEqual(
      sheets.map((sheet) => ({
        name: sheet.name,
        rowLengths: sheet.rows.map((row) => row.length),
        header: sheet.rows[0].map(String),
      })),
    );
  });

  it('hidden costs make every row of the sales sheets shorter by the same columns', () => {
    const shown = readWorkbook(buildSalesReportWorkbook(fixtureSalesReportInput));
    const hidden = readWorkbook(buildSalesReportWorkbook({ ...fixtureSalesReportInput, costsVisible: false }));
    expect(hidden.map((sheet) => sheet.name)).toEqual(['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos']);
    // The summary table (header and its summary rows) loses three columns; title and note rows keep theirs.
    expect(shown[0].rowLengths).toEqual([1, 1, 1, 0, 14, 14, 14, 14, 14, 0, 2]);
    expect(hidden[0].rowLengths).toEqual([1, 1, 1, 0, 11, 11, 11, 11, 11, 0, 2]);
    const expected = { 1: [18, 16], 2: [18, 16], 3: [19, 17], 4: [12, 11] } as const;
    for (const [index, [withCosts, withoutCosts]] of Object.entries(expected)) {
      expect(new Set(shown[Number(index)].rowLengths)).toEqual(new Set([withCosts]));
      expect(new Set(hidden[Number(index)].rowLengths)).toEqual(new Set([withoutCosts]));
    }
  });
});
