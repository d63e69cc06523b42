import type { Product } from '../../../core/records/catalogRecords';
import type { SaleLine } from '../../records/sale';
import {
  addCorrectionDraft,
  changeLineList,
  changeLineQuantity,
  linesFromSale,
  type CorrectionDraft,
  type CorrectionLine,
  type CorrectionPriceSettings,
} from './correctionLines';

const product = (id: string, salePriceCop: number, prices: Record<string, number>): Product => ({
  id,
  name: id,
  reference: '',
  barcode: '',
  taxRate: 0,
  salePriceCop,
  stock: 100,
  locationStock: {},
  priceLists: Object.entries(prices).map(([priceListId, priceCop]) => ({ priceListId, priceCop })),
});

// Gaseosa has one price per list; tornillo costs the same in both lists, so its price names no list.
const gaseosa = product('gaseosa', 2_500, { general: 2_500, mayorista: 2_000 });
const tornillo = product('tornillo', 300, { general: 300, mayorista: 300 });

const settings = (repeatedProductLineBehavior: 'merge' | 'separate'): CorrectionPriceSettings => ({
  products: [gaseosa, tornillo],
  priceLists: [
    { id: 'general', name: 'General', isDefault: true },
    { id: 'mayorista', name: 'Mayorista' },
  ],
  invoicePriceRules: [{ productId: 'gaseosa', sourcePriceListId: 'general', targetPriceListId: 'mayorista', minimumQuantity: 12, active: true }],
  repeatedProductLineBehavior,
});

const saleLine = (productId: string, quantity: number, unitPriceCop: number): SaleLine =>
  ({ productId, productName: `${productId} (venta)`, productReference: '', quantity, unitPriceCop, discountPercent: 0 }) as SaleLine;

const draft = (quantityText: string, unitPriceCop = 2_500, discountPercent = 0, ruleSourcePriceListId = 'general', chosen: Product = gaseosa): CorrectionDraft => ({
  product: chosen,
  quantityText,
  ruleSourcePriceListId,
  unitPriceCop,
  discountPercent,
});

let keys = 0;
const nextKey = () => `key-${(keys += 1)}`;
const add = (lines: CorrectionLine[], addition: CorrectionDraft, behavior: 'merge' | 'separate' = 'merge') =>
  addCorrectionDraft(lines, addition, settings(behavior), nextKey);
const added = (lines: CorrectionLine[], addition: CorrectionDraft, behavior: 'merge' | 'separate' = 'merge') => {
  const change = add(lines, addition, behavior);
  if (!change.ok) throw new Error(change.message);
  return change.lines;
};
const shape = (lines: CorrectionLine[]) => lines.map(({ key: _key, ...rest }) => rest);

describe('lines loaded from the sale', () => {
  it('name the one list at exactly the line price, else keep a historical price', () => {
    const lines = linesFromSale(
      [saleLine('gaseosa', 2, 2_000), saleLine('gaseosa', 1, 2_400), saleLine('tornillo', 10, 300), saleLine('retirado', 1, 900)],
      [gaseosa, tornillo],
      nextKey,
    );
    expect(lines.map((line) => [line.priceListId, line.ruleSourcePriceListId])).toEqual([
      ['mayorista', 'mayorista'],
      [null, null],
      [null, null],
      [null, null],
    ]);
  });
});

describe('adding the draft', () => {
  it.each([
    ['four decimals', '1.0005', false],
    ['the largest quantity', '999999.999', true],
    ['above the largest quantity', '1000000', false],
    ['zero', '0', false],
    ['negative', '-1', false],
    ['empty', '', false],
    ['not a number', '2,5', false],
    ['three decimals', '0.125', true],
  ])('quantity %s (%s)', (_case, quantityText, accepted) => {
    const change = add([], draft(quantityText));
    expect(change.ok).toBe(accepted);
    if (!change.ok) expect(change.message).toBe('Busca y selecciona un producto, y revisa su cantidad.');
  });

  it('is refused without a chosen product', () => {
    expect(add([], { ...draft('1'), product: undefined })).toEqual({ ok: false, message: 'Busca y selecciona un producto, y revisa su cantidad.' });
  });

  it('merges the same product and list: quantities summed, the second price and discount taken', () => {
    const once = added([], draft('2', 2_600, 5));
    expect(shape(added(once, draft('3', 2_700, 10)))).toEqual([
      { productId: 'gaseosa', quantity: 5, unitPriceCop: 2_700, discountPercent: 10, priceListId: 'general', ruleSourcePriceListId: 'general' },
    ]);
  });

  it('prices a merge by the rule its combined quantity reaches, over the typed price', () => {
    const once = added([], draft('10', 2_600));
    expect(shape(added(once, draft('2.5', 2_600)))).toEqual([
      { productId: 'gaseosa', quantity: 12.5, unitPriceCop: 2_000, discountPercent: 0, priceListId: 'mayorista', ruleSourcePriceListId: 'general' },
    ]);
  });

  it('sums quantities exactly (0.1 + 0.2 is 0.3)', () => {
    expect(added(added([], draft('0.1')), draft('0.2'))[0].quantity).toBe(0.3);
  });

  it('appends the same product as another line when lines are kept separate', () => {
    const twice = added(added([], draft('2'), 'separate'), draft('3', 2_700), 'separate');
    expect(shape(twice).map((line) => [line.quantity, line.unitPriceCop])).toEqual([
      [2, 2_500],
      [3, 2_700],
    ]);
    expect(new Set(twice.map((line) => line.key)).size).toBe(2);
  });

  it.each([
    ['a historical price', linesFromSale([saleLine('tornillo', 10, 300)], [gaseosa, tornillo], nextKey), draft('1', 300, 0, 'general', tornillo)],
    ['another chosen list', linesFromSale([saleLine('gaseosa', 1, 2_000)], [gaseosa, tornillo], nextKey), draft('1')],
  ])('refuses, when merging, the same product already on %s', (_case, lines, addition) => {
    expect(add(lines, addition)).toEqual({
      ok: false,
      message: 'Este producto ya está con otra lista o precio histórico. Quita esa línea antes de agregarlo con otra lista.',
    });
    expect(add(lines, addition, 'separate').ok).toBe(true);
  });
});

describe('changing a line', () => {
  const [line] = added([], draft('1', 2_300));

  it('keeps a typed price while the quantity reaches no other rule, and switches list and price when it does', () => {
    const two = changeLineQuantity([line], line.key, 2, settings('merge'));
    expect([two[0].priceListId, two[0].unitPriceCop]).toEqual(['general', 2_300]);
    const twelve = changeLineQuantity(two, line.key, 12, settings('merge'));
    expect([twelve[0].priceListId, twelve[0].unitPriceCop]).toEqual(['mayorista', 2_000]);
    const back = changeLineQuantity(twelve, line.key, 1, settings('merge'));
    expect([back[0].priceListId, back[0].unitPriceCop]).toEqual(['general', 2_500]);
  });

  it('leaves a historical price alone on a quantity change, and prices it from a list once one is chosen', () => {
    const [historical] = linesFromSale([saleLine('gaseosa', 1, 2_400)], [gaseosa, tornillo], nextKey);
    const twelve = changeLineQuantity([historical], historical.key, 12, settings('merge'));
    expect([twelve[0].priceListId, twelve[0].unitPriceCop]).toEqual([null, 2_400]);
    const listed = changeLineList(twelve, historical.key, 'general', settings('merge'));
    expect(shape(listed)[0]).toMatchObject({ ruleSourcePriceListId: 'general', priceListId: 'mayorista', unitPriceCop: 2_000 });
  });
});
