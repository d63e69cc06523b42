// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { alertInput, barcodeInput, createProductRequestOf, emptyProductDraft, type ProductFormDraft } from './productFormDraft';
import { hasProblems, shownProblems, validateProductDraft, type ProductProblems } from './productValidation';

const valid: ProductFormDraft = { ...emptyProductDraft, name: 'Chorizo', salePrice: '11.900', costPrice: '5.950' };
const draft = (patch: Partial<ProductFormDraft>): ProductFormDraft => ({ ...valid, ...patch });
const row = (rowId: number, priceListId: string, price: string) => ({ rowId, priceListId, price });

function shown(patch: Partial<ProductFormDraft>, submitted: boolean): Omit<ProductProblems, 'rows'> & { rows?: ProductProblems['rows'] } {
  const checked = draft(patch);
  const { rows, ...fields } = shownProblems(validateProductDraft(checked), checked, submitted);
  return Object.keys(rows).length ? { ...fields, rows } : fields;
}

describe('the messages of the product form', () => {
  it.each([
    // [what was typed, submitted?, the messages on screen]
    ['a comma in the sale price, at once', { salePrice: '12,5' }, false, { salePrice: 'Escribe pesos enteros, sin decimales ni comas.' }],
    ['a sale price of 0, not before submitting', { salePrice: '0' }, false, {}],
    ['a sale price of 0 after submitting', { salePrice: '0' }, true, { salePrice: 'Escribe un precio de venta mayor que cero.' }],
    ['no sale price after submitting', { salePrice: '' }, true, { salePrice: 'Escribe un precio de venta mayor que cero.' }],
    ['a cost of 0', { costPrice: '0' }, true, {}],
    ['no cost after submitting', { costPrice: '' }, true, { cost: 'Escribe el costo del producto.' }],
    ['letters in the cost, at once', { costPrice: '12a' }, false, { cost: 'Escribe pesos enteros, sin decimales ni comas.' }],
    ['a one-letter name, once submitted', { name: ' A ' }, true, { name: 'Escribe un nombre de al menos 2 caracteres.' }],
    ['a one-letter name before', { name: 'A' }, false, {}],
    ['a barcode with letters, always', { barcode: '77a1' }, false, { barcode: 'Revisa el código: solo puede contener números.' }],
    ['an empty alert, once submitted', { lowStockThreshold: '' }, true, { alert: 'Escribe desde cuántas unidades quieres recibir la alerta.' }],
    ['an alert with a comma, once submitted', { lowStockThreshold: '1,5' }, true, { alert: 'Escribe desde cuántas unidades quieres recibir la alerta.' }],
    [
      'a list chosen twice and a row without list or price',
      { priceLists: [row(1, 'list-a', '9.000'), row(2, 'list-a', '8.000'), row(4, '', '0')] },
      true,
      {
        rows: {
          1: { list: 'Selecciona una lista diferente.' },
          2: { list: 'Selecciona una lista diferente.' },
          4: { list: 'Selecciona una lista de precios.', price: 'Escribe un precio mayor que cero.' },
        },
      },
    ],
    ['a bad list row before submitting', { priceLists: [row(1, '', '')] }, false, {}],
  ] as const)('%s', (_case, patch, submitted, messages) => {
    expect(shown(patch as Partial<ProductFormDraft>, submitted)).toEqual(messages);
  });

  it.each([
    ['the valid draft', {}, false],
    ['a cost of 0', { costPrice: '0' }, false],
    ['two different lists', { priceLists: [row(1, 'list-a', '9.000'), row(2, 'list-b', '8.000')] }, false],
    ['a sale price of 0', { salePrice: '0' }, true],
    ['a row without a list', { priceLists: [row(1, '', '9.000')] }, true],
    ['the empty form', emptyProductDraft, true],
  ] as const)('%s: the save button disabled is %s', (_case, patch, blocked) => {
    expect(hasProblems(validateProductDraft(draft(patch as Partial<ProductFormDraft>)))).toBe(blocked);
  });
});

describe('typing in the code fields', () => {
  it.each([
    ['77a01-23 4', '7701234'],
    ['abc', ''],
    ['7701234567890', '7701234567890'],
  ])('the barcode %j keeps %j', (typed, kept) => {
    expect(barcodeInput(typed)).toBe(kept);
  });

  it.each([
    ['1.000', '1000'],
    ['123456789', '1234567'],
    ['12a', '12a'],
  ])('the alert %j keeps %j', (typed, kept) => {
    expect(alertInput(typed)).toBe(kept);
  });
});

describe('the request of a new product', () => {
  it('sends the prices as typed and leaves out what was not set', () => {
    expect(createProductRequestOf(draft({ name: '  Chorizo  ', costPrice: '0', reference: '   ' }))).toEqual({
      costPriceCop: 0,
      costPriceIncludesTax: true,
      lowStockThreshold: 10,
      name: 'Chorizo',
      priceLists: [],
      salePriceCop: 11_900,
      salePriceIncludesTax: true,
      taxRate: 5,
    });
  });

  it('carries the optional details, the list rows in their order', () => {
    const request = createProductRequestOf(
      draft({
        saleIncludesTax: false,
        taxRate: 19,
        groupId: 'group-1',
        reference: ' CHZ-MEGA ',
        barcode: '7701234567890',
        lowStockThreshold: '3',
        priceLists: [row(3, 'list-b', '9.500'), row(1, 'list-a', '10.000')],
      }),
    );
    expect(request).toMatchObject({
      barcode: '7701234567890',
      reference: 'CHZ-MEGA',
      groupId: 'group-1',
      lowStockThreshold: 3,
      salePriceIncludesTax: false,
      taxRate: 19,
      priceLists: [
        { priceCop: 9_500, priceListId: 'list-b' },
        { priceCop: 10_000, priceListId: 'list-a' },
      ],
    });
  });
});
