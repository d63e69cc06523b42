import { describe, expect, it } from 'vitest';
import type { InvoicePriceRule } from '../../../settings';
import { bodega, gaseosa, gaseosaRule, general, mayorista, product } from '../../logic/saleFixtures.testing';
import type { DeliveryOrderLine } from '../records/deliveryOrder';
import {
  addOrderLine,
  canAddOrderDraft,
  orderAvailableQuantity,
  orderDraftPrice,
  type OrderDraft,
  type OrderLineSettings,
} from './orderDraftLine';

const arroz = product({ id: 'arroz', name: 'Arroz 1 kg', salePriceCop: 4_200, locationStock: { [bodega]: 5 } });
// A volume rule whose target list gives the product no price.
const jabon = product({ id: 'jabon', name: 'Jabón', salePriceCop: 2_000 });
const jabonRule: InvoicePriceRule = {
  productId: jabon.id,
  sourcePriceListId: general,
  targetPriceListId: mayorista,
  minimumQuantity: 6,
  active: true,
};

const merging: OrderLineSettings = {
  invoicePriceRules: [gaseosaRule, jabonRule],
  locationId: bodega,
  repeatedProductLineBehavior: 'merge',
};
const separate: OrderLineSettings = { ...merging, repeatedProductLineBehavior: 'separate' };

function line(overrides: Partial<DeliveryOrderLine> & Pick<DeliveryOrderLine, 'lineId'>): DeliveryOrderLine {
  return {
    productId: arroz.id,
    productName: arroz.name,
    quantity: 1,
    priceListId: general,
    unitPriceCop: 4_200,
    discountPercent: 0,
    ...overrides,
  };
}

function draft(overrides: Partial<OrderDraft>): OrderDraft {
  return { product: arroz, priceListId: general, quantity: 1, unitPriceCop: 4_200, discountPercent: 0, ...overrides };
}

const newId = () => 'new-line';

describe('the available quantity', () => {
  it.each([
    ['5 in stock, 3 on the form', [line({ lineId: 'a', quantity: 3 })], 2],
    ['lines of other products do not count', [line({ lineId: 'a', productId: 'other', quantity: 3 })], 5],
    ['two lines of the product add up', [line({ lineId: 'a', quantity: 2.2 }), line({ lineId: 'b', quantity: 0.1 })], 2.7],
    ['more on the form than in stock is 0, never negative', [line({ lineId: 'a', quantity: 7 })], 0],
  ])('%s', (_case, lines, available) => {
    expect(orderAvailableQuantity(arroz, bodega, lines)).toBe(available);
  });

  it('is 0 in a warehouse that has no stock of the product', () => {
    expect(orderAvailableQuantity(arroz, 'bodega-sin-registro', [])).toBe(0);
  });

  it('with 2 available, 3 units cannot be added and the refusal names 2', () => {
    const lines = [line({ lineId: 'a', quantity: 3 })];
    expect(canAddOrderDraft(draft({ quantity: 3 }), 2)).toBe(false);
    expect(canAddOrderDraft(draft({ quantity: 2 }), 2)).toBe(true);
    expect(addOrderLine(lines, draft({ quantity: 3 }), merging, newId)).toEqual({
      kind: 'refused',
      message: 'Solo hay 2 unidades disponibles de Arroz 1 kg en esta bodega.',
    });
  });

  it.each([
    ['no product chosen', draft({ product: undefined })],
    ['a negative price', draft({ unitPriceCop: -1 })],
    ['a price that is not a number', draft({ unitPriceCop: Number.NaN })],
    ['a quantity that is not a number', draft({ quantity: Number.NaN })],
  ])('"+ Agregar" is off with %s', (_case, value) => {
    expect(canAddOrderDraft(value, 5)).toBe(false);
  });
});

describe('the draft price', () => {
  it.each([
    ['below the rule the chosen list', gaseosa, general, 9, 3_000],
    ['from the rule minimum the target list', gaseosa, general, 10, 2_500],
    ['a list where the product has no price', arroz, mayorista, 1, 0],
    ['a rule whose target list has no price', jabon, general, 6, 0],
  ])('%s', (_case, chosen, listId, quantity, price) => {
    expect(orderDraftPrice(chosen, merging.invoicePriceRules, listId, quantity)).toBe(price);
  });

  it('ignores a paused rule', () => {
    expect(orderDraftPrice(gaseosa, [{ ...gaseosaRule, active: false }], general, 10)).toBe(3_000);
  });
});

describe('adding the draft line', () => {
  it('appends a new line with the list the rule gives and the typed price and discount', () => {
    const result = addOrderLine([], draft({ product: gaseosa, quantity: 12, unitPriceCop: 2_400, discountPercent: 5 }), merging, newId);
    expect(result).toEqual({
      kind: 'added',
      lines: [
        {
          lineId: 'new-line',
          productId: 'gaseosa',
          productName: 'Gaseosa 400 ml',
          quantity: 12,
          priceListId: mayorista,
          unitPriceCop: 2_400,
          discountPercent: 5,
        },
      ],
    });
  });

  it('merges the same product and list into one line with the summed quantity and the last price and discount', () => {
    const lines = [line({ lineId: 'a', quantity: 1.5, unitPriceCop: 4_000, discountPercent: 10 }), line({ lineId: 'b', productId: 'x' })];
    const result = addOrderLine(lines, draft({ quantity: 1.2, unitPriceCop: 4_100, discountPercent: 2 }), merging, newId);
    expect(result).toEqual({
      kind: 'added',
      lines: [line({ lineId: 'a', quantity: 2.7, unitPriceCop: 4_100, discountPercent: 2 }), lines[1]],
    });
  });

  it('keeps repeated products on separate lines when the tenant asks for it', () => {
    const lines = [line({ lineId: 'a' })];
    const result = addOrderLine(lines, draft({ quantity: 2 }), separate, newId);
    expect(result).toEqual({ kind: 'added', lines: [lines[0], line({ lineId: 'new-line', quantity: 2 })] });
  });

  it.each([
    [
      'the product on another list',
      [line({ lineId: 'a', productId: gaseosa.id, productName: gaseosa.name, priceListId: mayorista, quantity: 10 })],
      draft({ product: gaseosa, quantity: 1, unitPriceCop: 3_000 }),
      'Este producto ya está con otra lista. Quita esa línea o activa líneas separadas en Facturación.',
    ],
    [
      'a rule whose target list has no price',
      [],
      draft({ product: jabon, quantity: 6 }),
      'Este producto no tiene precio en la lista elegida.',
    ],
    ['a chosen list without a price', [], draft({ priceListId: mayorista }), 'Este producto no tiene precio en la lista elegida.'],
  ])('refuses %s and changes nothing', (_case, lines, value, message) => {
    expect(addOrderLine(lines, value, merging, newId)).toEqual({ kind: 'refused', message });
  });

  it.each([
    ['no product', draft({ product: undefined })],
    ['no price list', draft({ priceListId: '' })],
    ['a quantity of 0', draft({ quantity: 0 })],
    ['a quantity that is not a number', draft({ quantity: Number.NaN })],
    ['an emptied price field', draft({ unitPriceCop: Number.NaN })],
    ['a negative price', draft({ unitPriceCop: -5 })],
  ])('does nothing, without a message, with %s', (_case, value) => {
    expect(addOrderLine([], value, merging, newId)).toEqual({ kind: 'ignored' });
  });
});
