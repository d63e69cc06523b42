import { describe, expect, it } from 'vitest';
import type { InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { withBillingProfileDefaults } from '../../../settings';
import type { Customer } from '../../records/customer';
import { cafe, camiseta, saleLine, saleOf } from './returnFixtures.testing';
import { canValidateReturn, initialReturnsState, returnsReducer, type ReturnsAction, type ReturnsCommercial, type ReturnsState } from './returnsState';

function customer(id: string, name: string): Customer {
  return { id, name, documentNumber: id, phone: '', email: '', address: '', city: '', country: '', outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 };
}

const marta = customer('customer-marta', 'Marta Salazar');
const finalConsumer = customer('customer-final', 'Cliente Consumidor Final');

function commercialWith(customers: Customer[]): ReturnsCommercial {
  return {
    branches: [
      { id: 'branch-centro', name: 'Sede Centro' },
      { id: 'branch-norte', name: 'Sede Norte', isDefault: true },
    ],
    customers,
    billingProfile: withBillingProfileDefaults({}),
  };
}

const inventory: InventoryBootstrap = {
  products: [camiseta, cafe],
  groups: [],
  locations: [
    { id: 'bodega-principal', name: 'Bodega principal' },
    { id: 'bodega-norte', name: 'Bodega norte' },
  ],
  priceLists: [],
  costsVisible: true,
};

function run(actions: ReturnsAction[], from: ReturnsState = initialReturnsState): ReturnsState {
  return actions.reduce(returnsReducer, from);
}

const loaded = run([{ type: 'loaded', commercial: commercialWith([marta, finalConsumer]), inventory }]);
const manual = run([{ type: 'pathChosen', path: 'manual' }], loaded);

function typed(productId: string, quantity: number, value: string): ReturnsAction[] {
  return [
    { type: 'productSelected', productId },
    { type: 'draftQuantityTyped', quantity },
    { type: 'draftValueTyped', text: value },
    { type: 'draftAdded' },
  ];
}

describe('loading the page', () => {
  it('takes the default branch, else the first bodega, and the final consumer', () => {
    expect({ branch: loaded.branchId, location: loaded.locationId, customer: loaded.customer?.id }).toEqual({
      branch: 'branch-norte',
      location: 'bodega-principal',
      customer: 'customer-final',
    });
  });

  it('keeps the choices and refreshes the chosen customer by id on a reload', () => {
    const chosen = run([{ type: 'branchChosen', branchId: 'branch-centro' }, { type: 'customerChosen', customer: marta }], loaded);
    const renamed = { ...marta, name: 'Marta S.' };
    const reloaded = run([{ type: 'loaded', commercial: commercialWith([renamed, finalConsumer]), inventory }], chosen);
    expect({ branch: reloaded.branchId, customer: reloaded.customer }).toEqual({ branch: 'branch-centro', customer: renamed });
  });

  it('keeps a customer created on the page across a reload that does not list it yet', () => {
    const created = customer('customer-new', 'Nuevo');
    const reloaded = run([{ type: 'customerCreated', customer: created }, { type: 'loaded', commercial: commercialWith([marta, finalConsumer]), inventory }], loaded);
    expect({ customers: reloaded.customers.map((entry) => entry.id), chosen: reloaded.customer?.id }).toEqual({
      customers: ['customer-marta', 'customer-final', 'customer-new'],
      chosen: 'customer-new',
    });
  });
});

describe('an invoice loaded', () => {
  const sale = saleOf([saleLine({ productId: camiseta.id, quantity: 2, lineTotalCop: 18_000 })], { branchId: 'branch-centro', locationId: 'bodega-norte' });

  it('takes the sale branch, bodega and customer, and stays locked to them across reloads', () => {
    const state = run([{ type: 'invoiceLoaded', sale, commercial: commercialWith([marta, finalConsumer]) }], manual);
    const reloaded = run([{ type: 'loaded', commercial: commercialWith([marta, finalConsumer]), inventory }], state);
    expect({ branch: reloaded.branchId, location: reloaded.locationId, customer: reloaded.customer?.id, lines: reloaded.lines.length }).toEqual({
      branch: 'branch-centro',
      location: 'bodega-norte',
      customer: 'customer-marta',
      lines: 1,
    });
  });

  it('whose customer is not listed loads its lines but cannot be validated, even after a reload', () => {
    const state = run(
      [
        { type: 'invoiceLoaded', sale, commercial: commercialWith([finalConsumer]) },
        { type: 'lineQuantityTyped', productId: camiseta.id, quantity: 1 },
        { type: 'loaded', commercial: commercialWith([finalConsumer]), inventory },
      ],
      manual,
    );
    expect({ customer: state.customer, lines: state.lines.length, canValidate: canValidateReturn(state) }).toEqual({ customer: null, lines: 1, canValidate: false });
  });

  it('with every quantity at 0 keeps validation off', () => {
    const state = run([{ type: 'invoiceLoaded', sale, commercial: commercialWith([marta]) }], manual);
    expect(canValidateReturn(state)).toBe(false);
    expect(canValidateReturn(run([{ type: 'lineQuantityTyped', productId: camiseta.id, quantity: 1 }], state))).toBe(true);
  });
});

describe('values typed', () => {
  // Whole pesos with grouping points read; decimals, a comma, letters or too many digits stay pending.
  it.each([
    { text: '1.500', stored: 1_500 },
    { text: '12.500', stored: 12_500 },
    { text: '1.5000', stored: 15_000 },
    { text: '', stored: 0 },
    { text: '12.5', stored: null },
    { text: '12.50', stored: null },
    { text: '1.000.5', stored: null },
    { text: '1,5', stored: null },
    { text: '12,5', stored: null },
    { text: 'abc', stored: null },
    { text: '1234567890123', stored: null },
  ])('"$text" on a line stores $stored', ({ text, stored }) => {
    const before = run(typed(camiseta.id, 1, '9.000'), manual);
    const after = run([{ type: 'lineValueTyped', productId: camiseta.id, text }], before);
    if (stored === null) {
      expect({ value: after.lines[0]!.unitValueCop, pending: after.pendingValues[camiseta.id], message: after.message }).toEqual({ value: 9_000, pending: text, message: 'El valor no se cambió: escribe pesos enteros, sin decimales ni comas.' });
      expect(canValidateReturn(after)).toBe(false);
    } else {
      expect({ value: after.lines[0]!.unitValueCop, pending: after.pendingValues[camiseta.id], message: after.message }).toEqual({ value: stored, pending: undefined, message: '' });
    }
  });

  it('a pending entry value refuses the addition; removing a line forgets its pending text', () => {
    for (const text of ['3,5', '3.5']) {
      const refused = run([{ type: 'productSelected', productId: cafe.id }, { type: 'draftValueTyped', text }, { type: 'draftAdded' }], manual);
      expect({ lines: refused.lines.length, message: refused.message }).toEqual({ lines: 0, message: 'Selecciona un producto y revisa cantidad y valor.' });
    }
    const removed = run([...typed(camiseta.id, 1, '9.000'), { type: 'lineValueTyped', productId: camiseta.id, text: 'x' }, { type: 'lineRemoved', productId: camiseta.id }], manual);
    expect(removed.pendingValues).toEqual({});
  });
});

describe('adding by hand', () => {
  it('adds the quantity of a product added again and keeps its last value', () => {
    const state = run([...typed(camiseta.id, 1, '9.000'), ...typed(cafe.id, 2, '3.500'), ...typed(camiseta.id, 2, '8.000')], manual);
    expect(state.lines.map(({ product, quantity, unitValueCop }) => [product.id, quantity, unitValueCop])).toEqual([
      [camiseta.id, 3, 8_000],
      [cafe.id, 2, 3_500],
    ]);
    expect({ search: state.searchText, selected: state.selectedProductId, quantity: state.draftQuantity, value: state.draftValueCop }).toEqual({ search: '', selected: null, quantity: 1, value: 0 });
  });

  it.each([
    { name: 'no product selected', actions: [{ type: 'draftAdded' }] as ReturnsAction[] },
    { name: 'a quantity of 0', actions: typed(camiseta.id, 0, '9.000') },
    { name: 'a value of 0', actions: typed(camiseta.id, 1, '0') },
  ])('refuses $name', ({ actions }) => {
    const state = run(actions, manual);
    expect({ lines: state.lines, message: state.message }).toEqual({ lines: [], message: 'Selecciona un producto y revisa cantidad y valor.' });
  });

  it('selecting proposes quantity 1 at the sale price; typing again drops the selection', () => {
    const selected = run([{ type: 'productSelected', productId: cafe.id }], manual);
    expect({ search: selected.searchText, quantity: selected.draftQuantity, value: selected.draftValueCop }).toEqual({ search: cafe.name, quantity: 1, value: 3_500 });
    expect(run([{ type: 'searchTyped', text: 'Caf' }], selected).selectedProductId).toBeNull();
  });
});
