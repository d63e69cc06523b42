import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { electronic, invoiceReturn, period, remittance, reportAnswer, tenantId } from './salesReportFixtures.testing';
import type { SalesReportFilters, SalesReportInventory, SalesReportResult } from './salesReportRecords';
import { useSalesReportData, type SalesReportDataInputs } from './useSalesReportData';

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((settle, fail) => {
    resolve = settle;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const api = vi.hoisted(() => ({
  reports: [] as { filters: SalesReportFilters; answer: Deferred<SalesReportResult> }[],
  inventories: [] as Deferred<SalesReportInventory>[],
}));

vi.mock('./salesReportApi', () => ({
  getSalesReport: (_tenantId: string, filters: SalesReportFilters) => {
    const answer = deferred<SalesReportResult>();
    api.reports.push({ filters, answer });
    return answer.promise;
  },
  getSalesReportInventory: () => {
    const answer = deferred<SalesReportInventory>();
    api.inventories.push(answer);
    return answer.promise;
  },
}));
vi.mock('../../core/api/bootstrapCaches', () => ({
  loadCommercialBootstrap: () => Promise.reject(new Error('sin conexión')),
}));

const marchFilters: SalesReportFilters = { branchId: '', documentType: '', priceListId: '', ...period };

function renderData(initial: Partial<SalesReportDataInputs> = {}) {
  const listPriceLists = vi.fn(() => Promise.resolve([{ id: 'list-1', name: 'Detal' }]));
  const inputs: SalesReportDataInputs = { tenantId, isActive: true, filters: marchFilters, listPriceLists, ...initial };
  return renderHook((props: SalesReportDataInputs) => useSalesReportData(props), { initialProps: inputs });
}

async function settle(answer: Deferred<SalesReportResult>, value: SalesReportResult | Error) {
  await act(async () => {
    if (value instanceof Error) answer.reject(value);
    else answer.resolve(value);
    await answer.promise.catch(() => undefined);
  });
}

beforeEach(() => {
  api.reports.length = 0;
  api.inventories.length = 0;
});

describe('useSalesReportData', () => {
  it('shows only the answer of the last filter change when an older one arrives later', async () => {
    const { result, rerender } = renderData();
    rerender({ tenantId, isActive: true, filters: { ...marchFilters, branchId: 'branch-norte' }, listPriceLists: vi.fn(() => Promise.resolve([])) });
    expect(api.reports.map((request) => request.filters.branchId)).toEqual(['', 'branch-norte']);
    const [older, newer] = api.reports;

    await settle(newer.answer, reportAnswer({ sales: [electronic], returns: [] }));
    expect(result.current.sales).toEqual([electronic]);
    await settle(older.answer, reportAnswer({ sales: [remittance], returns: [invoiceReturn] }));
    expect(result.current).toMatchObject({ loading: false, loaded: true, sales: [electronic], returns: [] });
  });

  it('drops an answer that arrives after the page left, and asks again when it comes back', async () => {
    const { result, rerender } = renderData();
    const listPriceLists = vi.fn(() => Promise.resolve([]));
    rerender({ tenantId, isActive: false, filters: marchFilters, listPriceLists });
    await settle(api.reports[0].answer, reportAnswer());
    expect(result.current).toMatchObject({ loaded: false, sales: [] });

    rerender({ tenantId, isActive: true, filters: marchFilters, listPriceLists });
    expect(api.reports).toHaveLength(2);
    await settle(api.reports[1].answer, reportAnswer());
    expect(result.current).toMatchObject({ loaded: true, loadedTenantId: tenantId });
    expect(result.current.sales).toHaveLength(3);
  });

  it.each([
    ['a sale of another tenant', reportAnswer({ sales: [remittance, { ...electronic, tenantId: 'tenant-2' }] }), 'No pudimos verificar los datos de este negocio.'],
    ['a return of another tenant', reportAnswer({ returns: [{ ...invoiceReturn, tenantId: 'tenant-2' }] }), 'No pudimos verificar los datos de este negocio.'],
    ['a refusal with its message', new Error('La fecha inicial no puede ser posterior a la final.'), 'La fecha inicial no puede ser posterior a la final.'],
    ['a failure without a message', new Error(''), 'No pudimos cargar las ventas.'],
  ] as const)('turns %s into a failure with an empty report', async (_case, answer, message) => {
    const { result } = renderData();
    await settle(api.reports[0].answer, answer);
    expect(result.current).toMatchObject({ loading: false, loaded: false, error: message, sales: [], returns: [], returnsAvailable: false });
    expect(result.current.summary.costsVisible).toBe(false);
  });

  it('keeps one record per id and reports returns as unavailable when the server says so', async () => {
    const { result } = renderData();
    const corrected = { ...remittance, totalCop: 1 };
    await settle(api.reports[0].answer, reportAnswer({ sales: [remittance, electronic, corrected], returnsAvailable: false }));
    expect(result.current.sales).toEqual([corrected, electronic]);
    expect(result.current).toMatchObject({ loaded: true, returnsAvailable: false, error: null });
  });

  it('reloads report and stock on the "sales" and "inventory" topics while active, and a failed options load only raises its flag', async () => {
    const { result } = renderData();
    await settle(api.reports[0].answer, reportAnswer());
    expect(result.current.optionsFailed).toBe(true);
    expect(result.current.priceLists).toEqual([{ id: 'list-1', name: 'Detal' }]);
    expect(result.current.loaded).toBe(true);

    act(() => publishDataChange(tenantId, ['inventory']));
    expect(api.reports).toHaveLength(2);
    expect(api.inventories).toHaveLength(2);
    act(() => publishDataChange('tenant-2', ['sales']));
    act(() => publishDataChange(tenantId, ['cash']));
    expect(api.reports).toHaveLength(2);
  });

  it('counts only the latest stock read, and a failed one gives its message', async () => {
    const { result } = renderData();
    act(() => result.current.reloadInventory());
    const [older, newer] = api.inventories;
    await act(async () => {
      newer.reject(new Error(''));
      older.resolve({ products: [{ id: 'p', name: 'P', reference: '', stock: 1, lowStockThreshold: 0 }] });
      await Promise.allSettled([older.promise, newer.promise]);
    });
    expect(result.current).toMatchObject({ inventory: null, inventoryError: 'No pudimos consultar las existencias.' });
  });
});
