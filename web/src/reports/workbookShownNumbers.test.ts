// @vitest-environment node
// The report workbooks as an operator sees them: every number read back by an independent reader
// shows the value it holds, fractions included.
import { expectEveryNumberShownAsHeld } from '../core/spreadsheet/expectNumbersShownAsHeld.testing';
import { shownNumbers, type ShownWorkbook } from '../core/spreadsheet/shownCells.testing';
import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { buildXlsxWorkbook } from '../core/spreadsheet/xlsxWriter';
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

const shownTexts = (workbook: ShownWorkbook) => [...workbook.values()].flatMap((cells) => [...cells.values()].map((cell) => cell.shown));

describe('report workbooks read back as shown', () => {
  it.each<[string, WorkbookSheet[], string[]]>([
    ['sales', buildSalesReportWorkbook(fixtureSalesReportInput), ['1.5', '3.5', '4.5']],
    ['portfolio', buildPortfolioWorkbook({ portfolio: fixturePortfolio, from: portfolioFrom, to: portfolioTo }), ['-4.5']],
    ['inventory', buildInventoryWorkbook({ ...fixtureInventoryInput, costsVisible: true }), ['2.7', '2.5', '0.2', '0.1']],
    ['movements', buildMovementsWorkbook({ kind: 'entry', movements: fixtureMovements, from: '', to: '' }), ['10.6', '0.2', '0.1']],
  ])('%s: fractions keep their decimals', (_name, sheets, fractions) => {
    const workbook = shownNumbers(buildXlsxWorkbook(sheets));
    expectEveryNumberShownAsHeld(workbook);
    expect(shownTexts(workbook)).toEqual(expect.arrayContaining(fractions));
  });
});
