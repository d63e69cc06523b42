// @vitest-environment node
// The workbooks as an operator sees them: every number read back by an independent reader shows
// the value it holds, fractions and shares included.
import { shownNumbers, type ShownCell } from '../core/spreadsheet/shownCells.testing';
import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { buildXlsxWorkbook } from '../core/spreadsheet/xlsxWriter';
import { fakeReportReads } from './assistant/reportRequests/assistantReportFakes.testing';
import { buildReadyReport } from './assistant/reportRequests/buildReadyReport';
import type { AssistantReportKind } from './assistant/reportRequests/reportRequestRecords';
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

type ShownWorkbook = Map<string, Map<string, ShownCell>>;

/** The number a shown text stands for: "1,500" is 1500 and "8.5%" is 0.085. */
function readShown(shown: string): number {
  const plain = Number(shown.replace(/,/g, '').replace(/%$/, ''));
  return shown.endsWith('%') ? plain / 100 : plain;
}

function expectEveryNumberShownAsHeld(workbook: ShownWorkbook): void {
  for (const [sheet, cells] of workbook) {
    for (const [reference, { shown, value }] of cells) {
      const where = `${sheet}!${reference} shown as ${shown}`;
      expect(Number.isInteger((value as number) * 1000), where).toBe(true);
      expect(readShown(shown), where).toBeCloseTo(value as number, 9);
    }
  }
}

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

const assistantKinds: AssistantReportKind[] = [
  'sales',
  'inventory',
  'inventory_entries',
  'inventory_exits',
  'portfolio',
  'purchases',
  'supplier_payables',
  'supplier_payments',
  'supplier_returns',
  'supplier_performance',
];

async function assistantWorkbook(kind: AssistantReportKind, reads = fakeReportReads()): Promise<ShownWorkbook> {
  const report = await buildReadyReport({ kind, from: '2026-03-01', to: '2026-03-31' }, 'tenant-1', reads);
  return shownNumbers(new Uint8Array(await report.blob.arrayBuffer()));
}

describe("the assistant's workbooks read back as shown", () => {
  it.each(assistantKinds)('%s: every number shows the value it holds', async (kind) => {
    expectEveryNumberShownAsHeld(await assistantWorkbook(kind));
  });

  it('supplier performance shows shares as percentages to a tenth, stored as shown', async () => {
    const reads = fakeReportReads();
    reads.getSupplierPerformance.mockResolvedValue([
      { supplierName: 'Ferretería Andina', purchaseCount: 12, totalPurchasedCop: 8_600_000, walletSharePercent: 86, returnRatePercent: 1.4, deliveryReliabilityPercent: 8.5 },
    ]);
    const sheet = [...(await assistantWorkbook('supplier_performance', reads)).values()][0];
    expect(['B4', 'C4', 'D4', 'E4', 'F4'].map((reference) => sheet.get(reference))).toEqual([
      { shown: '12', value: 12 },
      { shown: '8,600,000', value: 8_600_000 },
      { shown: '86.0%', value: 0.86 },
      { shown: '1.4%', value: 0.014 },
      { shown: '8.5%', value: 0.085 },
    ]);
  });
});
