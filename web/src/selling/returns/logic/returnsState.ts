// The returns page's state and its changes, apart from the view so that each rule reads alone.
import type { InventoryBootstrap, CatalogOption } from '../../../core/records/bootstrapRecords';
import type { BillingProfile } from '../../../settings';
import { defaultIdOf } from '../../page/saleState';
import type { Customer } from '../../records/customer';
import type { Sale } from '../../records/sale';
import type { ReturnDraftLine, SalesReturn } from '../salesReturnRecords';
import { returnsTexts as texts } from '../returnsTexts';
import { isReturned } from './returnLineTotal';
import { returnLinesFromSale } from './returnLinesFromSale';
import { draftValueKey, readReturnValue } from './returnValueText';

export interface ReturnsCommercial {
  branches: CatalogOption[];
  customers: Customer[];
  billingProfile: BillingProfile;
}

type ReturnPath = 'none' | 'known' | 'manual';

export interface ReturnsState {
  commercial: ReturnsCommercial | null;
  inventory: InventoryBootstrap | null;
  /** The bootstrap's customers and those created on this page. */
  customers: Customer[];
  path: ReturnPath;
  branchId: string;
  locationId: string;
  customer: Customer | null;
  invoiceNumber: string;
  sourceSale: Sale | null;
  searchText: string;
  selectedProductId: string | null;
  draftQuantity: number;
  draftValueCop: number;
  /** Value texts that did not read as pesos, by "draft" or by product id. */
  pendingValues: Readonly<Record<string, string>>;
  lines: ReturnDraftLine[];
  message: string;
  searching: boolean;
  savedReturn: SalesReturn | null;
}

export const initialReturnsState: ReturnsState = {
  commercial: null,
  inventory: null,
  customers: [],
  path: 'none',
  branchId: '',
  locationId: '',
  customer: null,
  invoiceNumber: '',
  sourceSale: null,
  searchText: '',
  selectedProductId: null,
  draftQuantity: 1,
  draftValueCop: 0,
  pendingValues: {},
  lines: [],
  message: '',
  searching: false,
  savedReturn: null,
};

export type ReturnsAction =
  | { type: 'loaded'; commercial: ReturnsCommercial; inventory: InventoryBootstrap }
  | { type: 'pathChosen'; path: 'known' | 'manual' }
  | { type: 'startedOver' }
  | { type: 'branchChosen'; branchId: string }
  | { type: 'locationChosen'; locationId: string }
  | { type: 'customerCreated'; customer: Customer }
  | { type: 'customerChosen'; customer: Customer }
  | { type: 'invoiceNumberTyped'; text: string }
  | { type: 'invoiceSearchStarted' }
  | { type: 'invoiceSearchFailed'; message: string }
  | { type: 'invoiceLoaded'; sale: Sale; commercial: ReturnsCommercial }
  | { type: 'searchTyped'; text: string }
  | { type: 'productSelected'; productId: string }
  | { type: 'draftQuantityTyped'; quantity: number }
  | { type: 'draftValueTyped'; text: string }
  | { type: 'draftAdded' }
  | { type: 'lineQuantityTyped'; productId: string; quantity: number }
  | { type: 'lineValueTyped'; productId: string; text: string }
  | { type: 'lineRemoved'; productId: string }
  | { type: 'returnSaved'; salesReturn: SalesReturn };

function keptOrDefault(chosen: string, options: readonly CatalogOption[]): string {
  return chosen && options.some((option) => option.id === chosen) ? chosen : defaultIdOf(options);
}

function customerAfterLoad(state: ReturnsState, customers: readonly Customer[]): Customer | null {
  // A loaded invoice keeps its own customer, or none when the list lacks it.
  if (state.sourceSale) return customers.find((customer) => customer.id === state.sourceSale!.customerId) ?? null;
  const kept = state.customer && customers.find((customer) => customer.id === state.customer!.id);
  return (
    kept ??
    customers.find((customer) => customer.name.toLowerCase().includes('consumidor final')) ??
    customers[0] ??
    null
  );
}

function withCreatedCustomers(loaded: readonly Customer[], current: readonly Customer[], previous: readonly Customer[]): Customer[] {
  const created = current.filter((customer) => !previous.includes(customer) && !loaded.some((entry) => entry.id === customer.id));
  return [...loaded, ...created];
}

function withoutKey(values: Readonly<Record<string, string>>, key: string): Record<string, string> {
  const rest = { ...values };
  delete rest[key];
  return rest;
}

/** A typed value: stored when it reads as pesos, otherwise kept as pending text with the message. */
function typedValue(state: ReturnsState, key: string, text: string, store: (value: number) => Partial<ReturnsState>): ReturnsState {
  const value = readReturnValue(text);
  if (value === null) return { ...state, pendingValues: { ...state.pendingValues, [key]: text }, message: texts.valuePending };
  return { ...state, ...store(value), pendingValues: withoutKey(state.pendingValues, key), message: '' };
}

function updateLine(lines: readonly ReturnDraftLine[], productId: string, change: Partial<ReturnDraftLine>): ReturnDraftLine[] {
  return lines.map((line) => (line.product.id === productId ? { ...line, ...change } : line));
}

const emptyEntry = { searchText: '', selectedProductId: null, draftQuantity: 1, draftValueCop: 0 } as const;

function addDraft(state: ReturnsState): ReturnsState {
  const product = state.inventory?.products.find((candidate) => candidate.id === state.selectedProductId);
  const quantity = state.draftQuantity;
  const value = state.draftValueCop;
  if (draftValueKey in state.pendingValues || !product || !(quantity > 0) || !Number.isInteger(value) || value <= 0) {
    return { ...state, message: texts.addRefused };
  }
  const existing = state.lines.find((line) => line.product.id === product.id);
  const lines = existing
    ? updateLine(state.lines, product.id, { quantity: existing.quantity + quantity, unitValueCop: value })
    : [...state.lines, { product, quantity, unitValueCop: value }];
  return { ...state, ...emptyEntry, lines, message: '' };
}

/** What "← Cambiar camino" and a closed ticket forget. */
const forgottenReturn: Partial<ReturnsState> = {
  path: 'none',
  lines: [],
  pendingValues: {},
  sourceSale: null,
  savedReturn: null,
  message: '',
  invoiceNumber: '',
  ...emptyEntry,
};

export function returnsReducer(state: ReturnsState, action: ReturnsAction): ReturnsState {
  switch (action.type) {
    case 'loaded': {
      const customers = withCreatedCustomers(action.commercial.customers, state.customers, state.commercial?.customers ?? []);
      return {
        ...state,
        commercial: action.commercial,
        inventory: action.inventory,
        customers,
        branchId: keptOrDefault(state.branchId, action.commercial.branches),
        locationId: keptOrDefault(state.locationId, action.inventory.locations),
        customer: customerAfterLoad(state, customers),
      };
    }
    case 'pathChosen':
      return { ...state, path: action.path, message: '' };
    case 'startedOver':
      return { ...state, ...forgottenReturn, customer: state.customer ?? customerAfterLoad({ ...state, sourceSale: null }, state.customers) };
    case 'branchChosen':
      return { ...state, branchId: action.branchId };
    case 'locationChosen':
      return { ...state, locationId: action.locationId };
    case 'customerCreated':
      return { ...state, customers: [...state.customers.filter((customer) => customer.id !== action.customer.id), action.customer], customer: action.customer };
    case 'customerChosen':
      return { ...state, customer: action.customer };
    case 'invoiceNumberTyped':
      return { ...state, invoiceNumber: action.text };
    case 'invoiceSearchStarted':
      return { ...state, searching: true, message: '' };
    case 'invoiceSearchFailed':
      return { ...state, searching: false, message: action.message };
    case 'invoiceLoaded': {
      const sale = action.sale;
      const customers = withCreatedCustomers(action.commercial.customers, state.customers, state.commercial?.customers ?? []);
      return {
        ...state,
        commercial: action.commercial,
        customers,
        searching: false,
        sourceSale: sale,
        branchId: sale.branchId,
        locationId: sale.locationId,
        customer: customers.find((customer) => customer.id === sale.customerId) ?? null,
        pendingValues: {},
        lines: returnLinesFromSale(sale, state.inventory?.products ?? []),
        message: '',
      };
    }
    case 'searchTyped':
      return { ...state, searchText: action.text, selectedProductId: null };
    case 'productSelected': {
      const product = state.inventory?.products.find((candidate) => candidate.id === action.productId);
      if (!product) return state;
      return {
        ...state,
        searchText: product.name,
        selectedProductId: product.id,
        draftQuantity: 1,
        draftValueCop: product.salePriceCop,
        pendingValues: withoutKey(state.pendingValues, draftValueKey),
      };
    }
    case 'draftQuantityTyped':
      return { ...state, draftQuantity: action.quantity };
    case 'draftValueTyped':
      return typedValue(state, draftValueKey, action.text, (value) => ({ draftValueCop: value }));
    case 'draftAdded':
      return addDraft(state);
    case 'lineQuantityTyped':
      return { ...state, lines: updateLine(state.lines, action.productId, { quantity: Number.isFinite(action.quantity) ? action.quantity : 0 }) };
    case 'lineValueTyped':
      return typedValue(state, action.productId, action.text, (value) => ({ lines: updateLine(state.lines, action.productId, { unitValueCop: value }) }));
    case 'lineRemoved':
      return {
        ...state,
        lines: state.lines.filter((line) => line.product.id !== action.productId),
        pendingValues: withoutKey(state.pendingValues, action.productId),
      };
    case 'returnSaved':
      return { ...state, savedReturn: action.salesReturn };
  }
}

/** Whether the lines can go to the confirmation: nothing pending, something returned, a customer chosen. */
export function canValidateReturn(state: ReturnsState): boolean {
  const hasLines = state.path === 'manual' || state.sourceSale !== null;
  return (
    hasLines &&
    state.savedReturn === null &&
    Object.keys(state.pendingValues).length === 0 &&
    state.lines.some(isReturned) &&
    state.customer !== null
  );
}
