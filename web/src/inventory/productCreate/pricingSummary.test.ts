// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { computeNetPricing } from '../logic/netPricing';
import { pricingSummary, rowProfitLine } from './pricingSummary';
import { emptyProductDraft, type ProductFormDraft } from './productFormDraft';

const draft = (patch: Partial<ProductFormDraft>): ProductFormDraft => ({ ...emptyProductDraft, ...patch });

describe('computeNetPricing', () => {
  it.each([
    // [sale, sale incl., cost, cost incl., rate, net sale, net cost, profit, margin]
    [11_900, true, 5_950, true, 19, 10_000, 5_000, 5_000, 50],
    [10_000, false, 8_000, false, 5, 10_000, 8_000, 2_000, 20],
    [10_500, true, 8_000, false, 5, 10_000, 8_000, 2_000, 20], // the cost taken as typed, the sale net of VAT
    [5_000, true, 5_000, true, 0, 5_000, 5_000, 0, 0],
    [0, true, 1_000, true, 19, 0, 840.336, -840.336, 0], // no net sale: the margin is 0, not -Infinity
  ])('%s (VAT %s) over %s (VAT %s) at %s%%', (sale, saleIn, cost, costIn, rate, netSale, netCost, profit, margin) => {
    const pricing = computeNetPricing(sale, saleIn, cost, costIn, rate);
    expect(pricing.netSaleCop).toBeCloseTo(netSale, 3);
    expect(pricing.netCostCop).toBeCloseTo(netCost, 3);
    expect(pricing.profitCop).toBeCloseTo(profit, 3);
    expect(pricing.marginPercent).toBeCloseTo(margin, 3);
  });
});

describe('the summary line', () => {
  it.each([
    [{ salePrice: '11.900', costPrice: '5.950', taxRate: 19 }, 'Precio final $\u00a011.900 · ganas $\u00a05.000 por unidad · margen 50%', false],
    [{ salePrice: '10.000', saleIncludesTax: false, costPrice: '0', taxRate: 5 }, 'Precio final $\u00a010.500 · ganas $\u00a010.000 por unidad · margen 100%', false],
    [{ salePrice: '10.000', costPrice: '0', taxRate: 5 }, 'Precio final $\u00a010.000 · ganas $\u00a09.524 por unidad · margen 100%', false],
    // 10.5: the half goes up
    [{ salePrice: '10', saleIncludesTax: false, costPrice: '0', taxRate: 5 }, 'Precio final $\u00a011 · ganas $\u00a010 por unidad · margen 100%', false],
    [{ salePrice: '8.000', costPrice: '9.000', taxRate: 19 }, 'Precio final $\u00a08.000 · ganas $\u00a0-840 por unidad · margen -12%', true], // -12.5 % rounds up
    [{ salePrice: '12,5', costPrice: '100' }, 'Revisa el precio y el costo: usa pesos enteros antes de calcular la ganancia.', false],
    [{ salePrice: '100', costPrice: 'abc' }, 'Revisa el precio y el costo: usa pesos enteros antes de calcular la ganancia.', false],
    [{ salePrice: '100' }, 'Marca las casillas según cómo tengas los valores hoy; nosotros hacemos la cuenta.', false],
    [{}, 'Marca las casillas según cómo tengas los valores hoy; nosotros hacemos la cuenta.', false],
  ] as const)('%j reads %j', (patch, text, negative) => {
    expect(pricingSummary(draft(patch))).toEqual({ text, negative });
  });

  it.each([
    ['50', 5, '$\u00a053'], // 52.5
    ['30', 19, '$\u00a036'], // 35.7
    ['50', 19, '$\u00a060'], // 59.5
  ])('adds VAT to %s at %s%% as a final price of %s', (salePrice, taxRate, finalPrice) => {
    const { text } = pricingSummary(draft({ salePrice, saleIncludesTax: false, costPrice: '1', taxRate: taxRate as 5 | 19 }));
    expect(text.startsWith(`Precio final ${finalPrice} ·`)).toBe(true);
  });
});

describe("a list row's profit", () => {
  const row = (price: string) => ({ rowId: 1, priceListId: 'list-mayorista', price });

  it.each([
    ['9.520', '5.950', 'Ganancia $\u00a03.000 · margen 38%', false], // net 8.000 − 5.000, with the sale price's VAT inclusion
    ['4.760', '5.950', 'Ganancia $\u00a0-1.000 · margen -25%', true],
  ])('at %s over a cost of %s reads %j', (price, costPrice, text, negative) => {
    expect(rowProfitLine(row(price), draft({ costPrice, taxRate: 19 }))).toEqual({ text, negative });
  });

  it.each([
    ['', '5.950'],
    ['0', '5.950'],
    ['9.520', '0'],
    ['9.520', ''],
  ])('is not shown for a price %j and a cost %j', (price, costPrice) => {
    expect(rowProfitLine(row(price), draft({ costPrice, taxRate: 19 }))).toBeNull();
  });
});
