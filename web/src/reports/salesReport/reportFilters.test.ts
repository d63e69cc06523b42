import { describe, expect, it } from 'vitest';
import { narrowReport, requestedReportReturns, type ReportPageFilters } from './reportFilters';
import { reportOperators } from './reportOperators';
import { reportRows } from './reportRows';
import { normalizedReportSearch } from './reportSearch';
import {
  cancelled,
  electronic,
  invoiceReturn,
  lateReturnOfOlderSale,
  manualReturn,
  period,
  remittance,
  returnAfterPeriod,
} from './salesReportFixtures.testing';
import type { SalesReportFilters } from './salesReportRecords';

const sales = [remittance, electronic, cancelled];
const returns = [invoiceReturn, manualReturn, lateReturnOfOlderSale, returnAfterPeriod];
const wholePeriod: SalesReportFilters = { branchId: '', documentType: '', priceListId: '', ...period };
const ana = { id: 'user-ana', name: 'Ana' };
const luis = { id: 'user-luis', name: 'Luis' };
const noPageFilter: ReportPageFilters = { search: '' };

const numbers = (records: readonly { id: string }[]) => records.map((record) => record.id);
const narrowed = (someSales: typeof sales, someReturns: typeof returns, page: ReportPageFilters) =>
  narrowReport({ sales: someSales, returns: someReturns, rows: reportRows(someSales, someReturns) }, page);

describe('requestedReportReturns and the returns narrowReport keeps', () => {
  it.each([
    ['the period only: a return is filed by its own Bogota date, whatever its sale', wholePeriod, noPageFilter, ['return-1', 'return-2', 'return-3']],
    ['a one-day period at the end of the month', { ...wholePeriod, from: '2026-03-31' }, noPageFilter, ['return-2', 'return-3']],
    ['a branch', { ...wholePeriod, branchId: 'branch-norte' }, noPageFilter, ['return-2']],
    ['the electronic type: a manual return has no type', { ...wholePeriod, documentType: 'electronic' }, noPageFilter, ['return-1', 'return-3']],
    ['the remittance type', { ...wholePeriod, documentType: 'remittance' }, noPageFilter, []],
    ['a price list: only returns of a loaded sale can belong to it', { ...wholePeriod, priceListId: 'list-detal' }, noPageFilter, ['return-1']],
    ['an operator, matched by the name the return carries', wholePeriod, { operator: ana, search: '' }, ['return-2']],
    ['a credit-note number', wholePeriod, { search: normalizedReportSearch('  nc-3 ') }, ['return-3']],
    ['the original sale number', wholePeriod, { search: normalizedReportSearch('FE-0') }, ['return-3']],
    ['the return number', wholePeriod, { search: normalizedReportSearch('dv-2') }, ['return-2']],
  ] as [string, SalesReportFilters, ReportPageFilters, string[]][])('narrows by %s', (_case, request, page, expected) => {
    expect(numbers(narrowed(sales, requestedReportReturns(returns, sales, request), page).returns)).toEqual(expected);
  });
});

describe('the sales narrowReport keeps', () => {
  it.each([
    ['nothing chosen: every loaded sale, voided ones too', noPageFilter, ['sale-r1', 'sale-fe1', 'sale-r2']],
    ['an operator, by id', { operator: luis, search: '' }, ['sale-fe1']],
    ['an operator whose name differs on a sale: still by id', { operator: { id: 'user-ana', name: 'Otra' }, search: '' }, ['sale-r1', 'sale-r2']],
    ['the document number, in any case', { search: normalizedReportSearch(' fe-1 ') }, ['sale-fe1']],
    ['the customer document', { search: normalizedReportSearch('900123') }, ['sale-r1', 'sale-fe1', 'sale-r2']],
    ['the operator name', { search: normalizedReportSearch('LUIS') }, ['sale-fe1']],
    ['a text no field holds', { search: normalizedReportSearch('zzz') }, []],
  ])('narrows by %s', (_case, page: ReportPageFilters, expected) => {
    expect(numbers(narrowed(sales, [], page).sales)).toEqual(expected);
  });

  it.each([
    ['without accents', 'lucia'],
    ['with them, in capitals', 'LUCÍA PEÑA'],
    ['with an accent the record lacks', 'rodríguez'],
  ])('finds a record by a search %s: accents fold on both sides', (_case, search) => {
    const sale = { ...remittance, id: 'sale-accent', customerName: 'Lucía Peña', createdByName: 'Ana Rodriguez' };
    expect(numbers(narrowed([sale], [], { search: normalizedReportSearch(search) }).sales)).toEqual(['sale-accent']);
  });
});

describe('the rows narrowReport keeps', () => {
  it.each([
    ['an operator', { operator: luis, search: '' }, ['return:return-1', 'sale:sale-fe1']],
    ['a sale number its return also holds', { search: normalizedReportSearch('fe-1') }, ['return:return-1', 'sale:sale-fe1']],
    ['a text no field holds', { search: normalizedReportSearch('zzz') }, []],
  ])('holds the rows of the records kept, newest first: %s', (_case, page: ReportPageFilters, expected) => {
    expect(narrowed(sales, returns, page).rows.map((row) => row.key)).toEqual(expected);
  });

  it('hands back the very records when the page narrows nothing', () => {
    const records = { sales, returns, rows: reportRows(sales, returns) };
    expect(narrowReport(records, noPageFilter)).toBe(records);
  });
});

describe('reportOperators', () => {
  it('offers each operator of the loaded sales once, by name in Spanish order, naming an unnamed one "Operador POS"', () => {
    const offered = reportOperators([
      { createdByUserId: 'u-3', createdByName: 'Óscar' },
      { createdByUserId: 'u-1', createdByName: 'Zoe' },
      { createdByUserId: 'u-3', createdByName: 'Óscar' },
      { createdByUserId: 'u-2', createdByName: '' },
      { createdByUserId: 'u-4', createdByName: 'Ana' },
      { createdByUserId: undefined, createdByName: 'Sin usuario' },
    ]);
    expect(offered).toEqual([
      { id: 'u-4', name: 'Ana' },
      { id: 'u-2', name: 'Operador POS' },
      { id: 'u-3', name: 'Óscar' },
      { id: 'u-1', name: 'Zoe' },
    ]);
  });
});
