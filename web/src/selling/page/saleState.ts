// The sale screen's state and every change the operator or the data makes to it, as one pure
// reducer, so that the rules (defaults, a new bodega empties the cart, quantity limits) are tested
// without drawing the page.
import type { SaleCommercialData, SaleInventoryData } from '../api/saleReferenceData';
import { changeCartLineDiscount, changeCartLineQuantity, removeCartLine } from '../logic/saleCart';
import type { Customer } from '../records/customer';
import type { InvoiceCartLine, SaleDocumentType } from '../records/invoiceCartLine';

export interface SaleState {
  commercial: SaleCommercialData | null;
  inventory: SaleInventoryData | null;
  documentType: SaleDocumentType;
  branchId: string;
  locationId: string;
  sellerId: string;
  /** The page's list: new lines start from it. */
  priceListId: string;
  customer: Customer | null;
  lines: InvoiceCartLine[];
  /** The one message line under the cart. */
  message: string;
  /**
   * The message is good news (a saved sale, an order ready). Reloads that follow a save clear
   * old problems but leave it, or the operator would never read that the sale was saved.
   */
  messageIsNotice: boolean;
  dismissedCashGateKey: string;
  /** Counts the emptied carts, so the product entry starts over with each new sale. */
  completedSales: number;
  /** The order already loaded into the cart, so it is loaded once. */
  loadedOrderId: string;
}

export type SaleAction =
  | { type: 'loaded'; commercial: SaleCommercialData; inventory: SaleInventoryData }
  | { type: 'inventoryReloaded'; inventory: SaleInventoryData }
  | { type: 'commercialReloaded'; commercial: SaleCommercialData; mergedCustomers: readonly Customer[] }
  | { type: 'message'; message: string }
  | { type: 'problemCleared' }
  | { type: 'saleCompleted'; message: string }
  | { type: 'orderLoaded'; orderId: string; customer: Customer; branchId: string; locationId: string; priceListId: string; lines: InvoiceCartLine[]; message: string }
  | { type: 'orderRefused'; orderId: string; message: string }
  | { type: 'documentType'; documentType: SaleDocumentType }
  | { type: 'branch'; branchId: string }
  | { type: 'location'; locationId: string }
  | { type: 'seller'; sellerId: string }
  | { type: 'customerChosen'; customer: Customer }
  | { type: 'customerCreated'; customer: Customer }
  | { type: 'linesAdded'; lines: InvoiceCartLine[] }
  | { type: 'lineQuantity'; lineId: string; quantity: number }
  | { type: 'lineDiscount'; lineId: string; discountPercent: number }
  | { type: 'lineRemoved'; lineId: string }
  | { type: 'cashGateDismissed'; gateKey: string };

export const initialSaleState: SaleState = {
  commercial: null,
  inventory: null,
  documentType: 'remittance',
  branchId: '',
  locationId: '',
  sellerId: '',
  priceListId: '',
  customer: null,
  lines: [],
  message: '',
  messageIsNotice: false,
  dismissedCashGateKey: '',
  completedSales: 0,
  loadedOrderId: '',
};

/** The entry marked default, else the first, else none. */
export function defaultIdOf(options: readonly { id: string; isDefault?: boolean }[]): string {
  return (options.find((option) => option.isDefault) ?? options[0])?.id ?? '';
}

function defaultCustomerOf(customers: readonly Customer[]): Customer | null {
  return customers.find((customer) => customer.name.toLocaleLowerCase('es') === 'consumidor final') ?? customers[0] ?? null;
}

function changeLineQuantity(state: SaleState, lineId: string, quantity: number): SaleState {
  if (!state.inventory || !state.commercial) return state;
  const change = changeCartLineQuantity(state.lines, lineId, quantity, {
    invoicePriceRules: state.commercial.invoicePriceRules,
    priceLists: state.inventory.priceLists,
    products: state.inventory.products,
    locationId: state.locationId,
  });
  return change.ok ? { ...state, lines: change.lines, message: '', messageIsNotice: false } : { ...state, message: change.message, messageIsNotice: false };
}

function clearProblem(state: SaleState): SaleState {
  return state.messageIsNotice ? state : { ...state, message: '' };
}

export function saleReducer(state: SaleState, action: SaleAction): SaleState {
  switch (action.type) {
    case 'loaded': {
      const { commercial, inventory } = action;
      return {
        ...state,
        commercial,
        inventory,
        branchId: defaultIdOf(commercial.branches),
        sellerId: defaultIdOf(commercial.sellers),
        locationId: defaultIdOf(inventory.locations),
        priceListId: defaultIdOf(inventory.priceLists),
        customer: defaultCustomerOf(commercial.customers),
      };
    }
    case 'inventoryReloaded':
      return clearProblem({ ...state, inventory: action.inventory });
    case 'commercialReloaded': {
      // The page keeps the bootstrap's own customers (the dialog merges the legacy ones itself);
      // the merged list only refreshes the chosen customer, so a legacy balance is added once.
      const chosen = state.customer;
      const refreshed = chosen ? (action.mergedCustomers.find((customer) => customer.id === chosen.id) ?? chosen) : null;
      return clearProblem({ ...state, commercial: action.commercial, customer: refreshed });
    }
    case 'message':
      return { ...state, message: action.message, messageIsNotice: false };
    case 'problemCleared':
      return clearProblem(state);
    case 'saleCompleted':
      // Document type, branch, bodega, seller and customer stay for the next sale.
      return { ...state, lines: [], message: action.message, messageIsNotice: true, completedSales: state.completedSales + 1 };
    case 'orderLoaded':
      return {
        ...state,
        customer: action.customer,
        branchId: action.branchId,
        locationId: action.locationId,
        priceListId: action.priceListId,
        lines: action.lines,
        loadedOrderId: action.orderId,
        message: action.message,
        messageIsNotice: true,
      };
    case 'orderRefused':
      return { ...state, loadedOrderId: action.orderId, message: action.message, messageIsNotice: false };
    case 'documentType':
      return { ...state, documentType: action.documentType };
    case 'branch':
      return { ...state, branchId: action.branchId };
    case 'location':
      return action.locationId === state.locationId ? state : { ...state, locationId: action.locationId, lines: [] };
    case 'seller':
      return { ...state, sellerId: action.sellerId };
    case 'customerChosen':
      return { ...state, customer: action.customer };
    case 'customerCreated': {
      if (!state.commercial) return state;
      const customers = [...state.commercial.customers.filter((customer) => customer.id !== action.customer.id), action.customer];
      return { ...state, commercial: { ...state.commercial, customers } };
    }
    case 'linesAdded':
      return { ...state, lines: action.lines, message: '', messageIsNotice: false };
    case 'lineQuantity':
      return changeLineQuantity(state, action.lineId, action.quantity);
    case 'lineDiscount':
      return { ...state, lines: changeCartLineDiscount(state.lines, action.lineId, action.discountPercent) };
    case 'lineRemoved':
      return { ...state, lines: removeCartLine(state.lines, action.lineId) };
    case 'cashGateDismissed':
      return { ...state, dismissedCashGateKey: action.gateKey };
  }
}
