import {
  canAddDraft,
  chooseDraftList,
  draftAddition,
  draftPreviewTotal,
  draftVolumeRule,
  emptyProductDraft,
  exactMatchAddition,
  moveSearchHighlight,
  searchEnterAction,
  selectDraftProduct,
  typeDraftDiscount,
  typeDraftPrice,
  typeDraftQuantity,
  typeSearchText,
  type ProductDraft,
} from './productDraft';
import { cable, gaseosa, gaseosaRule, general, mayorista, priceSettings } from './saleFixtures.testing';

const settings = { ...priceSettings, pageListId: general };
const selected = (draft = emptyProductDraft(general)) => selectDraftProduct(typeSearchText(draft, 'gase'), gaseosa, settings);

describe('the product draft', () => {
  it('selects a product at the page list price, one unit, no discount', () => {
    expect(selected()).toMatchObject({
      searchText: 'Gaseosa 400 ml',
      selectedProductId: gaseosa.id,
      highlightedIndex: -1,
      draftSourceListId: general,
      draftPriceListId: general,
      quantity: 1,
      unitPriceCop: 3_000,
      discountPercent: 0,
      priceText: undefined,
    });
  });

  it('lets a typed price stand until the volume rule changes the list, then takes the rule list price', () => {
    const typed = typeDraftPrice(selected(), '2.000,4');
    expect(typed).toEqual({ draft: expect.objectContaining({ unitPriceCop: 2_000, priceText: '2.000,4', priceError: '' }), message: '' });
    const nine = typeDraftQuantity(typed.draft, 9, gaseosa, settings);
    expect(nine.unitPriceCop).toBe(2_000);
    expect(draftVolumeRule(nine, gaseosa, settings)).toBeUndefined();
    const ten = typeDraftQuantity(nine, 10, gaseosa, settings);
    expect(ten).toMatchObject({ quantity: 10, draftPriceListId: mayorista, unitPriceCop: 2_500, priceText: undefined });
    expect(draftVolumeRule(ten, gaseosa, settings)).toBe(gaseosaRule);
    // An invalid quantity is kept as typed without picking a rule.
    expect(typeDraftQuantity(ten, 1.2345, gaseosa, settings)).toMatchObject({ quantity: 1.2345, draftPriceListId: mayorista });
  });

  it('keeps the previous price and marks the field for a price that does not read as pesos', () => {
    const bad = typeDraftPrice(selected(), '1.234.5');
    expect(bad).toEqual({
      draft: expect.objectContaining({ unitPriceCop: 3_000, priceText: '1.234.5', priceError: 'Escribe un importe válido y no negativo.' }),
      message: 'El valor unitario no se cambió: revisa el importe ingresado.',
    });
    expect(canAddDraft(bad.draft, gaseosa, 60)).toBe(false);
    expect(draftAddition(bad.draft, gaseosa, general).priceError).toBe(true);
  });

  it('prices a chosen list, picking its rule for the draft quantity', () => {
    const ten = typeDraftQuantity(selected(), 10, gaseosa, settings);
    const atMayorista = chooseDraftList(ten, mayorista, gaseosa, settings);
    expect(atMayorista).toMatchObject({ draftSourceListId: mayorista, draftPriceListId: mayorista, unitPriceCop: 2_500 });
    expect(chooseDraftList(atMayorista, general, gaseosa, settings)).toMatchObject({ draftPriceListId: mayorista, unitPriceCop: 2_500 });
  });

  it('starts over when the search text is typed', () => {
    const busy = typeDraftDiscount(typeDraftQuantity(typeDraftPrice(selected(), '2500').draft, 3, gaseosa, settings), 10);
    expect(typeSearchText(busy, 'cab')).toMatchObject({
      searchText: 'cab',
      selectedProductId: '',
      highlightedIndex: -1,
      quantity: 1,
      unitPriceCop: 0,
      discountPercent: 0,
      priceText: undefined,
      priceError: '',
    });
  });

  it('previews the exact line total, 0 without a product', () => {
    const draft: ProductDraft = { ...selected(), unitPriceCop: 50, quantity: 0.29 };
    expect(draftPreviewTotal(draft, gaseosa)).toBe(14.5);
    expect(draftPreviewTotal({ ...draft, discountPercent: 64.6 }, gaseosa)).toBeCloseTo(14.5 - 9, 9);
    expect(draftPreviewTotal(draft, undefined)).toBe(0);
  });

  it.each([
    [1, 60, true],
    [60, 60, true],
    [60.001, 60, false],
    [0.5, 0.5, true],
    [1.2345, 60, false],
    [1, 0, false],
  ])('enables "+ Agregar" for %d units with %d available: %s', (quantity, available, enabled) => {
    expect(canAddDraft({ ...selected(), quantity }, gaseosa, available)).toBe(enabled);
  });

  it('adds from the draft with its source list and discount, and a scan with the page list price and no discount', () => {
    const draft = typeDraftDiscount(typeDraftQuantity(selected(), 2, gaseosa, settings), 5);
    expect(draftAddition(draft, gaseosa, general)).toEqual({
      product: gaseosa,
      quantity: 2,
      sourcePriceListId: general,
      unitPriceCop: 3_000,
      discountPercent: 5,
      priceError: false,
    });
    expect(exactMatchAddition(cable, general)).toEqual({ product: cable, quantity: 1, sourcePriceListId: general, unitPriceCop: 1_800 });
  });
});

describe('search keys', () => {
  const results = [
    { product: 'a', disabled: false },
    { product: 'b', disabled: true },
    { product: 'c', disabled: false },
    { product: 'd', disabled: true },
  ];
  const at = (highlightedIndex: number) => ({ ...emptyProductDraft(general), highlightedIndex });

  it.each([
    [-1, 'down', 0],
    [0, 'down', 2],
    [2, 'down', 2],
    [-1, 'up', 2],
    [2, 'up', 0],
    [0, 'up', 0],
  ] as const)('from %d, %s highlights %d, skipping products without stock', (from, direction, to) => {
    expect(moveSearchHighlight(at(from), results, direction).highlightedIndex).toBe(to);
  });

  it('Enter adds the exact match first, then moves on from a selection, else selects the highlighted result', () => {
    expect(searchEnterAction(at(0), 'x', results)).toEqual({ kind: 'add-exact-match', product: 'x' });
    expect(searchEnterAction({ ...at(-1), selectedProductId: 'a' }, undefined, results)).toEqual({ kind: 'focus-draft-list' });
    expect(searchEnterAction(at(2), undefined, results)).toEqual({ kind: 'select', product: 'c' });
    expect(searchEnterAction(at(1), undefined, results)).toEqual({ kind: 'none' });
    expect(searchEnterAction(at(-1), undefined, results)).toEqual({ kind: 'none' });
  });
});
