import type { SaleCommercialData, SaleInventoryData } from '../api/saleReferenceData';
import type { Customer } from '../records/customer';
import type { Product } from '../../inventory';
import { initialSaleState, saleReducer, type SaleAction, type SaleState } from './saleState';

function customer(id: string, name: string, outstandingBalanceCop = 0): Customer {
  return { id, name, documentNumber: id, phone: '', email: '', address: '', city: '', country: '', outstandingBalanceCop, purchaseCount: 0, totalPurchasesCop: 0 };
}

const soda: Product = {
  id: 'soda',
  name: 'Gaseosa',
  reference: 'GAS',
  barcode: '77',
  taxRate: 19,
  salePriceCop: 3000,
  stock: 12,
  locationStock: { main: 12 },
  priceLists: [
    { priceListId: 'general', priceCop: 3000 },
    { priceListId: 'wholesale', priceCop: 2500 },
  ],
};

const commercial: SaleCommercialData = {
  branches: [
    { id: 'north', name: 'Norte' },
    { id: 'centre', name: 'Centro', isDefault: true },
  ],
  sellers: [{ id: 'ana', name: 'Ana' }],
  paymentMethods: [],
  customers: [customer('andina', 'Comercial Andina'), customer('final', 'Consumidor Final')],
  billingProfile: {},
  invoicePriceRules: [{ productId: 'soda', sourcePriceListId: 'general', targetPriceListId: 'wholesale', minimumQuantity: 10, active: true }],
  repeatedProductLineBehavior: 'merge',
};

const inventory: SaleInventoryData = {
  products: [soda],
  groups: [],
  locations: [
    { id: 'main', name: 'Principal', isDefault: true },
    { id: 'spare', name: 'Auxiliar' },
  ],
  priceLists: [
    { id: 'general', name: 'General', isDefault: true },
    { id: 'wholesale', name: 'Mayorista' },
  ],
  costsVisible: true,
};

const sodaLine = {
  lineId: 'line-1',
  product: soda,
  quantity: 9,
  unitPriceCop: 3000,
  discountPercent: 0,
  priceListId: 'general',
  priceListName: 'General',
  ruleSourcePriceListId: 'general',
};

function run(...actions: SaleAction[]): SaleState {
  return actions.reduce(saleReducer, initialSaleState);
}

const loaded: SaleAction = { type: 'loaded', commercial, inventory };

test('a load takes the default entries, else the first, and the customer named "consumidor final"', () => {
  const state = run(loaded);
  expect(state).toMatchObject({ branchId: 'centre', sellerId: 'ana', locationId: 'main', priceListId: 'general', documentType: 'remittance' });
  expect(state.customer?.id).toBe('final');
  const withoutFinal = run({ type: 'loaded', commercial: { ...commercial, customers: [customer('andina', 'Comercial Andina')] }, inventory });
  expect(withoutFinal.customer?.id).toBe('andina');
});

test('a new bodega empties the cart while the document type stays; the same bodega keeps it', () => {
  const started = run(loaded, { type: 'documentType', documentType: 'electronic' }, { type: 'linesAdded', lines: [sodaLine] });
  expect(saleReducer(started, { type: 'location', locationId: 'main' }).lines).toHaveLength(1);
  const moved = saleReducer(started, { type: 'location', locationId: 'spare' });
  expect(moved.lines).toEqual([]);
  expect(moved.documentType).toBe('electronic');
});

test('a quantity edit re-picks the volume rule from the line\'s own list, and a refusal keeps the line', () => {
  const started = run(loaded, { type: 'linesAdded', lines: [sodaLine] });
  const ten = saleReducer(started, { type: 'lineQuantity', lineId: 'line-1', quantity: 10 });
  expect(ten.lines[0]).toMatchObject({ quantity: 10, priceListId: 'wholesale', priceListName: 'Mayorista', unitPriceCop: 2500 });
  const nine = saleReducer(ten, { type: 'lineQuantity', lineId: 'line-1', quantity: 9 });
  expect(nine.lines[0]).toMatchObject({ quantity: 9, priceListId: 'general', unitPriceCop: 3000 });
  const tooMany = saleReducer(nine, { type: 'lineQuantity', lineId: 'line-1', quantity: 13 });
  expect(tooMany.lines).toBe(nine.lines);
  expect(tooMany.message).toMatch(/^La cantidad no se cambió/);
});

test('a commercial reload keeps the bootstrap\'s own customers and only refreshes the chosen one', () => {
  const chosen = run(loaded, { type: 'customerChosen', customer: customer('andina', 'Comercial Andina', 30000) }, { type: 'message', message: 'antes' });
  const reloaded = saleReducer(chosen, {
    type: 'commercialReloaded',
    commercial,
    mergedCustomers: [customer('andina', 'Comercial Andina', 30000), customer('legacy', 'Ferretería'), customer('final', 'Consumidor Final')],
  });
  // The page's list is the bootstrap's: the dialog merges the imported customers itself, once.
  expect(reloaded.commercial?.customers.map((entry) => entry.id)).toEqual(['andina', 'final']);
  expect(reloaded.customer?.outstandingBalanceCop).toBe(30000);
  expect(reloaded.message).toBe('');
  const gone = saleReducer(chosen, { type: 'commercialReloaded', commercial, mergedCustomers: [] });
  expect(gone.customer).toBe(chosen.customer);
});

test('a created customer replaces the one with its id and goes to the end of the list', () => {
  const state = run(loaded, { type: 'customerCreated', customer: customer('andina', 'Comercial Andina S.A.S.') }, { type: 'customerCreated', customer: customer('new', 'Nueva') });
  expect(state.commercial?.customers.map((entry) => entry.name)).toEqual(['Consumidor Final', 'Comercial Andina S.A.S.', 'Nueva']);
});
