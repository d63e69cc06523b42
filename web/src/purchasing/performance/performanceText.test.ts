// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatPerformancePercent, performanceFigures, rankSuppliers } from './performanceText';
import type { SupplierPerformance } from './supplierPerformanceRecords';

const supplier = (supplierId: string, totalPurchasedCop: number, overrides: Partial<SupplierPerformance> = {}): SupplierPerformance => ({
  supplierId,
  supplierName: supplierId,
  purchaseCount: 2,
  averagePurchaseCop: totalPurchasedCop / 2,
  totalPurchasedCop,
  walletSharePercent: 50,
  returnRatePercent: 0,
  ...overrides,
});

describe('supplier ranking', () => {
  it('puts the highest total first and keeps the order of equal totals', () => {
    const ranked = rankSuppliers([supplier('a', 100), supplier('b', 300), supplier('c', 100), supplier('d', 300)]);
    expect(ranked.map((entry) => entry.supplierId)).toEqual(['b', 'd', 'a', 'c']);
  });

  it.each([
    [12.5, '12.5%'],
    [0, '0.0%'],
    [33.333, '33.3%'],
    [-4.25, '-4.2%'],
    [100, '100.0%'],
  ])('%d reads %s, with a point whatever the locale', (percent, text) => {
    expect(formatPerformancePercent(percent)).toBe(text);
  });

  it.each<[string, Partial<SupplierPerformance>, string[]]>([
    ['all measures', { walletSharePercent: 12.5, averagePaymentDays: 14, returnRatePercent: 3.25, costTrendPercent: 7.04 }, ['12.5%', '14', '3.3%', '7.0%']],
    ['0 days to pay is 0, not missing', { averagePaymentDays: 0, costTrendPercent: 0 }, ['50.0%', '0', '0.0%', '0.0%']],
    ['no payments and a single purchase', { averagePaymentDays: undefined, costTrendPercent: undefined }, ['50.0%', 'Sin datos', '0.0%', 'No hay suficiente información']],
    ['null as absent', { averagePaymentDays: null, costTrendPercent: null }, ['50.0%', 'Sin datos', '0.0%', 'No hay suficiente información']],
  ])('the card figures with %s', (_case, overrides, values) => {
    const figures = performanceFigures(supplier('a', 100, overrides));
    expect(figures.map(([label]) => label)).toEqual(['Participación', 'Días para pagar', 'Devoluciones', 'Tendencia de costo']);
    expect(figures.map(([, value]) => value)).toEqual(values);
  });
});
