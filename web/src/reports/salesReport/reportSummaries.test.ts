import { beforeEach, describe, expect, it, vi } from 'vitest';
import { summarizeNetSales, summarizeReportReturns, summarizeReportSales } from './netSales';
import { rankSoldProducts } from './rankSoldProducts';
import { narrowReport } from './reportFilters';
import { reportRows } from './reportRows';
import { normalizedReportSearch } from './reportSearch';
import { reportSummaries } from './reportSummaries';
import { cancelled, electronic, invoiceReturn, manualReturn, remittance } from './salesReportFixtures.testing';

vi.mock('./netSales', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./netSales')>();
  return { ...actual, summarizeReportSales: vi.fn(actual.summarizeReportSales), summarizeReportReturns: vi.fn(actual.summarizeReportReturns) };
});
vi.mock('./rankSoldProducts', async (importOriginal) => {
  const actual = await importOriginal<typeof import('./rankSoldProducts')>();
  return { ...actual, rankSoldProducts: vi.fn(actual.rankSoldProducts) };
});

const loadedSales = [remittance, electronic, cancelled];
const loadedReturns = [invoiceReturn, manualReturn];
const records = { sales: loadedSales, returns: loadedReturns, rows: reportRows(loadedSales, loadedReturns) };
const counted = () => [vi.mocked(summarizeReportSales).mock.calls.length, vi.mocked(summarizeReportReturns).mock.calls.length, vi.mocked(rankSoldProducts).mock.calls.length];

beforeEach(() => vi.clearAllMocks());

describe('reportSummaries', () => {
  it('sums each list shown once: a re-render and a search undone find the figures already made', () => {
    const whole = reportSummaries(loadedSales, loadedReturns);
    expect(whole.net).toEqual(summarizeNetSales(loadedSales, loadedReturns));
    expect(whole.soldProducts).toEqual(rankSoldProducts(loadedSales));
    vi.clearAllMocks();

    expect(reportSummaries(loadedSales, loadedReturns)).toEqual(whole);
    expect(counted()).toEqual([0, 0, 0]);

    const search = { search: normalizedReportSearch('fe-1') };
    const narrowedRecords = narrowReport(records, search);
    const narrowed = reportSummaries(narrowedRecords.sales, narrowedRecords.returns);
    expect(narrowed.net.tickets).toBe(1);
    expect(counted()).toEqual([1, 1, 1]);

    const undone = { search: normalizedReportSearch('') };
    const undoneRecords = narrowReport(records, undone);
    expect(reportSummaries(undoneRecords.sales, undoneRecords.returns)).toEqual(whole);
    expect(counted()).toEqual([1, 1, 1]);
  });
});
