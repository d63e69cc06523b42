// The ranking's order and the words of its figures.
import type { SupplierPerformance } from './supplierPerformanceRecords';
import { countText } from '../../core/text/countText';

/** Highest total first; suppliers with equal totals keep the server's order. */
export function rankSuppliers(suppliers: readonly SupplierPerformance[]): SupplierPerformance[] {
  return [...suppliers].sort((left, right) => right.totalPurchasedCop - left.totalPurchasedCop);
}

/** One decimal with a point, whatever the locale: 12.5 reads "12.5%". */
export function formatPerformancePercent(percent: number): string {
  return `${(Math.round(percent * 10) / 10).toFixed(1)}%`;
}

export const performanceTexts = {
  heading: 'Tus aliados para abastecerte mejor',
  lead: 'Mira con quién compras más y cómo cambian tus costos para preparar tu próxima compra.',
  rank: (rank: number) => `#${rank}`,
  purchases: (count: number, average: string) => `${countText(count, 'compra', 'compras')} · compra promedio ${average}`,
  walletShare: 'Participación',
  paymentDays: 'Días para pagar',
  noPaymentDays: 'Sin datos',
  returnRate: 'Devoluciones',
  costTrend: 'Tendencia de costo',
  noCostTrend: 'No hay suficiente información',
  empty: 'Tu próxima compra empieza a construir este historial. Aquí verás a tus principales proveedores y oportunidades para comprar mejor.',
  loadFailure: 'No pudimos calcular el desempeño.',
};

/** The card's four figures, label and text. */
export function performanceFigures(supplier: SupplierPerformance): [string, string][] {
  return [
    [performanceTexts.walletShare, formatPerformancePercent(supplier.walletSharePercent)],
    [performanceTexts.paymentDays, supplier.averagePaymentDays == null ? performanceTexts.noPaymentDays : String(supplier.averagePaymentDays)],
    [performanceTexts.returnRate, formatPerformancePercent(supplier.returnRatePercent)],
    [performanceTexts.costTrend, supplier.costTrendPercent == null ? performanceTexts.noCostTrend : formatPerformancePercent(supplier.costTrendPercent)],
  ];
}
