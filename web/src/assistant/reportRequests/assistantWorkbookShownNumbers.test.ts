// @vitest-environment node
// The assistant's workbooks as an operator sees them: every number read back by an independent
// reader shows the value it holds, shares included.
import { expectEveryNumberShownAsHeld } from '../../core/spreadsheet/expectNumbersShownAsHeld.testing';
import { shownNumbers, type ShownWorkbook } from '../../core/spreadsheet/shownCells.testing';
import { fakeReportReads } from './assistantReportFakes.testing';
import { buildReadyReport } from './buildReadyReport';
import type { AssistantReportKind } from './reportRequestRecords';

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
