// A small catalogue for the tests of the sale screen's logic: a General and a Mayorista list, a
// volume rule for Gaseosa from 10 units, and stock at one bodega.
import type { InvoicePriceRule } from '../../settings';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import type { PriceList, Product } from '../../inventory';

export const bodega = 'bodega-principal';
export const general = 'list-general';
export const mayorista = 'list-mayorista';

export const priceLists: PriceList[] = [
  { id: general, name: 'General', isDefault: true },
  { id: mayorista, name: 'Mayorista' },
];

export function product(overrides: Partial<Product> & Pick<Product, 'id' | 'name'>): Product {
  return {
    reference: '',
    barcode: '',
    taxRate: 19,
    salePriceCop: 1_000,
    stock: 100,
    locationStock: { [bodega]: 100 },
    priceLists: [{ priceListId: general, priceCop: overrides.salePriceCop ?? 1_000 }],
    ...overrides,
  };
}

export const gaseosa = product({
  id: 'gaseosa',
  name: 'Gaseosa 400 ml',
  reference: 'GAS-400',
  barcode: '7700000000048',
  salePriceCop: 3_000,
  locationStock: { [bodega]: 60 },
  priceLists: [
    { priceListId: general, priceCop: 3_000 },
    { priceListId: mayorista, priceCop: 2_500 },
  ],
});

export const cable = product({
  id: 'cable',
  name: 'Cable eléctrico (metro)',
  reference: 'CAB-M',
  barcode: '7700000000055',
  salePriceCop: 1_800,
  locationStock: { [bodega]: 2.5 },
});

export const gaseosaRule: InvoicePriceRule = {
  id: 'rule-gaseosa',
  productId: gaseosa.id,
  sourcePriceListId: general,
  targetPriceListId: mayorista,
  minimumQuantity: 10,
  active: true,
};

export const priceSettings = { invoicePriceRules: [gaseosaRule], priceLists };

export function cartLine(lineProduct: Product, quantity: number, overrides: Partial<InvoiceCartLine> = {}): InvoiceCartLine {
  return {
    lineId: `line-${lineProduct.id}-${quantity}`,
    product: lineProduct,
    quantity,
    unitPriceCop: lineProduct.salePriceCop,
    discountPercent: 0,
    priceListId: general,
    priceListName: 'General',
    ruleSourcePriceListId: general,
    ...overrides,
  };
}
