import { useCallback, useEffect, useReducer, useRef } from 'react';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { belongsToTenant } from './belongsToTenant';
import { createRequestCounter } from './requestCounter';
import type { SalesReportPriceList } from './salesReportCompanions';
import { getSalesReport, getSalesReportInventory } from './salesReportApi';
import {
  emptySalesReportSummary,
  type SalesReportFilters,
  type SalesReportResult,
  type SalesReportReturn,
  type SalesReportSale,
  type SalesReportStockProduct,
  type SalesReportSummary,
} from './salesReportRecords';
import { salesReportTexts as texts } from './salesReportTexts';
import { uniqueById } from './uniqueById';

interface SalesReportState<Sale extends SalesReportSale> {
  loading: boolean;
  loaded: boolean;
  /** The tenant the sales and returns were loaded for. */
  loadedTenantId: string | null;
  sales: Sale[];
  returns: SalesReportReturn[];
  summary: SalesReportSummary;
  returnsAvailable: boolean;
  error: string | null;
  /** Null until the current stock arrives (or after it failed). */
  inventory: SalesReportStockProduct[] | null;
  inventoryError: string | null;
  commercial: CommercialBootstrap | null;
  priceLists: readonly SalesReportPriceList[];
  optionsFailed: boolean;
}

type Action<Sale extends SalesReportSale> =
  | { type: 'report-started' }
  | { type: 'report-loaded'; tenantId: string; answer: SalesReportResult<Sale> }
  | { type: 'report-failed'; message: string }
  | { type: 'inventory-started' }
  | { type: 'inventory-loaded'; products: SalesReportStockProduct[] }
  | { type: 'inventory-failed'; message: string }
  | { type: 'options-started' }
  | { type: 'commercial-loaded'; commercial: CommercialBootstrap }
  | { type: 'price-lists-loaded'; priceLists: readonly SalesReportPriceList[] }
  | { type: 'options-failed' };

function initialState<Sale extends SalesReportSale>(): SalesReportState<Sale> {
  return {
    loading: true,
    loaded: false,
    loadedTenantId: null,
    sales: [],
    returns: [],
    summary: emptySalesReportSummary,
    returnsAvailable: true,
    error: null,
    inventory: null,
    inventoryError: null,
    commercial: null,
    priceLists: [],
    optionsFailed: false,
  };
}

function reduce<Sale extends SalesReportSale>(state: SalesReportState<Sale>, action: Action<Sale>): SalesReportState<Sale> {
  switch (action.type) {
    case 'report-started':
      return { ...state, loading: true, loaded: false, error: null };
    case 'report-loaded':
      return {
        ...state,
        loading: false,
        loaded: true,
        loadedTenantId: action.tenantId,
        sales: uniqueById(action.answer.sales),
        returns: uniqueById(action.answer.returns),
        summary: action.answer.summary ?? emptySalesReportSummary,
        returnsAvailable: action.answer.returnsAvailable !== false,
      };
    case 'report-failed':
      return { ...state, loading: false, sales: [], returns: [], summary: emptySalesReportSummary, returnsAvailable: false, error: action.message };
    case 'inventory-started':
      return { ...state, inventory: null, inventoryError: null };
    case 'inventory-loaded':
      return { ...state, inventory: action.products };
    case 'inventory-failed':
      return { ...state, inventoryError: action.message };
    case 'options-started':
      return { ...state, optionsFailed: false };
    case 'commercial-loaded':
      return { ...state, commercial: action.commercial };
    case 'price-lists-loaded':
      return { ...state, priceLists: action.priceLists };
    case 'options-failed':
      return { ...state, optionsFailed: true };
  }
}

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export interface SalesReportDataInputs {
  tenantId: string;
  isActive: boolean;
  filters: SalesReportFilters;
  listPriceLists(tenantId: string): Promise<readonly SalesReportPriceList[]>;
}

export interface SalesReportData<Sale extends SalesReportSale> extends SalesReportState<Sale> {
  /** Report and stock again: the "Actualizar reporte" button and the data-change topics. */
  refresh(): void;
  reloadInventory(): void;
}

/**
 * The report's loading: options and stock on every activation, the report on activation and on
 * every change of the request's filters. Each of report and stock has one counter, so only the
 * answer of the latest request counts and answers arriving after the page left are dropped.
 */
export function useSalesReportData<Sale extends SalesReportSale>({ tenantId, isActive, filters, listPriceLists }: SalesReportDataInputs): SalesReportData<Sale> {
  const [state, dispatch] = useReducer(reduce<Sale>, undefined, initialState<Sale>);
  const reportRequests = useRef(createRequestCounter());
  const inventoryRequests = useRef(createRequestCounter());
  const optionsRequests = useRef(createRequestCounter());
  const latestListPriceLists = useRef(listPriceLists);
  const { branchId, documentType, from, priceListId, to } = filters;

  useEffect(() => {
    latestListPriceLists.current = listPriceLists;
  }, [listPriceLists]);

  const loadReport = useCallback(() => {
    const counter = reportRequests.current;
    const ticket = counter.take();
    dispatch({ type: 'report-started' });
    getSalesReport<Sale>(tenantId, { branchId, documentType, from, priceListId, to }).then(
      (answer) => {
        if (!counter.isCurrent(ticket)) return;
        const sales = answer.sales ?? [];
        const returns = answer.returns ?? [];
        if (!belongsToTenant(sales, tenantId) || !belongsToTenant(returns, tenantId)) {
          dispatch({ type: 'report-failed', message: texts.foreignRecords });
          return;
        }
        dispatch({ type: 'report-loaded', tenantId, answer: { ...answer, sales, returns } });
      },
      (error: unknown) => {
        if (counter.isCurrent(ticket)) dispatch({ type: 'report-failed', message: messageOf(error, texts.reportFailed) });
      },
    );
  }, [tenantId, branchId, documentType, from, priceListId, to]);

  const loadInventory = useCallback(() => {
    const counter = inventoryRequests.current;
    const ticket = counter.take();
    dispatch({ type: 'inventory-started' });
    getSalesReportInventory(tenantId).then(
      (answer) => {
        if (counter.isCurrent(ticket)) dispatch({ type: 'inventory-loaded', products: answer.products ?? [] });
      },
      (error: unknown) => {
        if (counter.isCurrent(ticket)) dispatch({ type: 'inventory-failed', message: messageOf(error, texts.inventoryFailed) });
      },
    );
  }, [tenantId]);

  const loadOptions = useCallback(() => {
    const counter = optionsRequests.current;
    const ticket = counter.take();
    dispatch({ type: 'options-started' });
    const failed = () => counter.isCurrent(ticket) && dispatch({ type: 'options-failed' });
    loadCommercialBootstrap(tenantId).then((commercial) => counter.isCurrent(ticket) && dispatch({ type: 'commercial-loaded', commercial }), failed);
    latestListPriceLists.current(tenantId).then((priceLists) => counter.isCurrent(ticket) && dispatch({ type: 'price-lists-loaded', priceLists }), failed);
  }, [tenantId]);

  // The report follows its filters while the page is shown; leaving drops what is on its way.
  useEffect(() => {
    if (!isActive) return undefined;
    const counter = reportRequests.current;
    loadReport();
    return () => counter.invalidate();
  }, [isActive, loadReport]);

  useEffect(() => {
    if (!isActive) return undefined;
    const inventoryCounter = inventoryRequests.current;
    const optionsCounter = optionsRequests.current;
    loadOptions();
    loadInventory();
    return () => {
      inventoryCounter.invalidate();
      optionsCounter.invalidate();
    };
  }, [isActive, loadOptions, loadInventory]);

  const refresh = useCallback(() => {
    loadReport();
    loadInventory();
  }, [loadReport, loadInventory]);

  useEffect(() => {
    if (!isActive) return undefined;
    return subscribeDataChange(tenantId, ['sales', 'inventory'], refresh);
  }, [isActive, tenantId, refresh]);

  return { ...state, refresh, reloadInventory: loadInventory };
}
