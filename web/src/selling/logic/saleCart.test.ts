import type { RepeatedProductLineBehavior } from '../../settings';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import { addProductToCart, changeCartLineDiscount, changeCartLineQuantity, type CartChange, type ProductAddition } from './saleCart';
import { bodega, cable, cartLine, gaseosa, general, mayorista, priceSettings, product } from './saleFixtures.testing';

const settings = (repeatedProductLineBehavior: RepeatedProductLineBehavior = 'merge') => ({
  ...priceSettings,
  locationId: bodega,
  repeatedProductLineBehavior,
});
let lineIds = 0;
const newLineId = () => `new-${(lineIds += 1)}`;
const add = (lines: InvoiceCartLine[], addition: ProductAddition, behavior?: RepeatedProductLineBehavior) =>
  addProductToCart(lines, addition, settings(behavior), newLineId);
const scan = (lines: InvoiceCartLine[], scanned = gaseosa, behavior?: RepeatedProductLineBehavior) =>
  add(lines, { product: scanned, quantity: 1, sourcePriceListId: general, unitPriceCop: scanned.salePriceCop }, behavior);
const linesOf = (change: CartChange) => {
  if (!change.ok) throw new Error(change.message);
  return change.lines;
};

describe('addProductToCart', () => {
  it('merges a second scan into the line and switches lists when the volume rule is reached', () => {
    const nine = [cartLine(gaseosa, 9, { discountPercent: 5 })];
    const [line] = linesOf(scan(nine));
    expect(line).toMatchObject({
      lineId: nine[0].lineId,
      quantity: 10,
      priceListId: mayorista,
      priceListName: 'Mayorista',
      unitPriceCop: 2_500,
      ruleSourcePriceListId: general,
      // A scan keeps the line's discount; the draft's add replaces it.
      discountPercent: 5,
    });
    const [drafted] = linesOf(add(nine, { product: gaseosa, quantity: 1, sourcePriceListId: general, unitPriceCop: 3_000, discountPercent: 0 }));
    expect(drafted.discountPercent).toBe(0);
  });

  it('sums quantities in thousandths', () => {
    const [line] = linesOf(add([cartLine(cable, 0.1)], { product: cable, quantity: 0.2, sourcePriceListId: general, unitPriceCop: 1_800 }));
    expect(line.quantity).toBe(0.3);
  });

  it('appends a new line with its own id, the picked list and no discount for a scan', () => {
    const lines = linesOf(scan([cartLine(cable, 1)]));
    expect(lines).toHaveLength(2);
    expect(lines[1]).toMatchObject({ lineId: expect.stringMatching(/^new-/), product: gaseosa, quantity: 1, discountPercent: 0, priceListId: general, priceListName: 'General' });
  });

  it('lets a volume rule win over a price typed by hand, and keeps the typed price otherwise', () => {
    const typed = (quantity: number) => ({ product: gaseosa, quantity, sourcePriceListId: general, unitPriceCop: 2_000, discountPercent: 0 });
    expect(linesOf(add([], typed(9)))[0]).toMatchObject({ unitPriceCop: 2_000, priceListId: general });
    expect(linesOf(add([], typed(12)))[0]).toMatchObject({ unitPriceCop: 2_500, priceListId: mayorista });
  });

  it('refuses the product under another list in merge mode, but not with separate lines', () => {
    const atMayorista = [cartLine(gaseosa, 2, { priceListId: mayorista, priceListName: 'Mayorista', ruleSourcePriceListId: mayorista, unitPriceCop: 2_500 })];
    expect(scan(atMayorista)).toEqual({
      ok: false,
      message: 'Gaseosa 400 ml ya está en la factura con la lista Mayorista. Quita esa línea antes de agregarlo con otra lista.',
    });
    expect(linesOf(scan(atMayorista, gaseosa, 'separate'))).toHaveLength(2);
  });

  it('always appends with separate lines, each line picking its rule on its own quantity', () => {
    const lines = linesOf(scan(linesOf(scan([cartLine(gaseosa, 9)], gaseosa, 'separate')), gaseosa, 'separate'));
    expect(lines.map((line) => [line.quantity, line.priceListId])).toEqual([
      [9, general],
      [1, general],
      [1, general],
    ]);
  });

  it('holds the quantity within the stock the cart leaves', () => {
    const two = [cartLine(cable, 2)];
    expect(scan(two, cable)).toEqual({ ok: false, message: 'Escribe una cantidad positiva con hasta 3 decimales, sin superar las existencias disponibles.' });
    expect(linesOf(add(two, { product: cable, quantity: 0.5, sourcePriceListId: general, unitPriceCop: 1_800 }))[0].quantity).toBe(2.5);
    const refused = add([], { product: cable, quantity: 1.2345, sourcePriceListId: general, unitPriceCop: 1_800 });
    expect(refused.ok).toBe(false);
  });

  it.each([
    ['a price error showing', { priceError: true }],
    ['a price that is not whole pesos', { unitPriceCop: Number.NaN }],
    ['a negative price', { unitPriceCop: -1 }],
  ])('refuses %s', (_case, overrides) => {
    expect(add([], { product: gaseosa, quantity: 1, sourcePriceListId: general, unitPriceCop: 3_000, ...overrides })).toEqual({
      ok: false,
      message: 'Revisa el valor unitario: debe ser un importe válido y no negativo.',
    });
  });
});

describe('changeCartLineQuantity', () => {
  const change = (lines: InvoiceCartLine[], lineId: string, quantity: number, products = [gaseosa, cable]) =>
    changeCartLineQuantity(lines, lineId, quantity, { ...priceSettings, locationId: bodega, products });

  it('picks the volume rule again from the line source list, both ways', () => {
    const nine = cartLine(gaseosa, 9);
    const [ten] = linesOf(change([nine], nine.lineId, 10));
    expect(ten).toMatchObject({ quantity: 10, priceListId: mayorista, priceListName: 'Mayorista', unitPriceCop: 2_500 });
    const [backToNine] = linesOf(change([ten], nine.lineId, 9));
    expect(backToNine).toMatchObject({ quantity: 9, priceListId: general, priceListName: 'General', unitPriceCop: 3_000 });
  });

  it('keeps a hand-typed price while the rule keeps the list', () => {
    const typed = cartLine(gaseosa, 2, { unitPriceCop: 2_000 });
    expect(linesOf(change([typed], typed.lineId, 3))[0].unitPriceCop).toBe(2_000);
  });

  it("limits the quantity to the current stock less the product's other lines", () => {
    const first = cartLine(cable, 1, { lineId: 'a' });
    const second = cartLine(cable, 1, { lineId: 'b' });
    expect(linesOf(change([first, second], 'a', 1.5))[0].quantity).toBe(1.5);
    const refusal = { ok: false, message: 'La cantidad no se cambió: usa hasta 3 decimales y no superes las existencias disponibles.' };
    expect(change([first, second], 'a', 1.501)).toEqual(refusal);
    expect(change([first, second], 'a', 0)).toEqual(refusal);
    // The catalogue reloaded with more stock since the line was added.
    const restocked = product({ ...cable, locationStock: { [bodega]: 10 } });
    expect(linesOf(change([first, second], 'a', 9, [restocked]))[0].quantity).toBe(9);
  });
});

describe('changeCartLineDiscount', () => {
  it('keeps the discount within 0..100 with two decimals', () => {
    const line = cartLine(gaseosa, 1);
    expect(changeCartLineDiscount([line], line.lineId, 12.345)[0].discountPercent).toBe(12.35);
    expect(changeCartLineDiscount([line], line.lineId, Number.NaN)[0].discountPercent).toBe(0);
  });
});
