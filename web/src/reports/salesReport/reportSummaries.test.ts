import { describe, expect, it } from 'vitest';
import { narrowReport } from './reportFilters';
import { reportRows } from './reportRows';
import { normalizedReportSearch } from './reportSearch';
import { reportSummaries } from './reportSummaries';
import { cancelled, electronic, invoiceReturn, manualReturn, remittance } from './salesReportFixtures.testing';
import { soldFigures } from './soldFigures';

const loadedSales = [remittance, electronic, cancelled];
const loadedReturns = [invoiceReturn, manualReturn];
const records = { sales: loadedSales, returns: loadedReturns, rows: reportRows(loadedSales, loadedReturns) };
const summariesOf = (search: string) => {
  const narrowed = narrowReport(records, { search: normalizedReportSearch(search) });
  return reportSummaries(loadedSales, narrowed.keptSales, narrowed.returns);
};

describe('reportSummaries', () => {
  it('sums the whole lists once: a re-render and a search undone find the very figures already made', () => {
    const whole = summariesOf('');
    expect(whole.sold).toEqual(soldFigures([remittance, electronic]).sold);
    expect(summariesOf('').sold).toBe(whole.sold);
    expect(summariesOf('').returned).toBe(whole.returned);

    const narrowed = summariesOf('fe-1');
    expect([narrowed.net.tickets, narrowed.returned.count]).toEqual([1, 1]);
    expect(narrowed.soldProducts).toEqual(soldFigures([electronic]).soldProducts);

    expect(summariesOf('').sold).toBe(whole.sold);
  });
});
