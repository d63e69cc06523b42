// What the assistant says of each report it prepared. The three current-state reports name no period.
import { copFormatter } from '../../core/money/copFormat';
import { rangeCaption } from './rangeCaption';
import type { AssistantReportKind, AssistantReportRange } from './reportRequestRecords';

const periodMark = '{period}';

const reportSentences: Record<AssistantReportKind, string> = {
  sales: `Listo. Preparé el reporte de ventas ${periodMark}.`,
  portfolio: `Listo. Preparé el reporte de cartera ${periodMark}.`,
  purchases: `Listo. Preparé el reporte de compras ${periodMark}.`,
  supplier_payments: `Listo. Preparé el reporte de pagos a proveedores ${periodMark}.`,
  inventory_entries: `Listo. Preparé el reporte de entradas de inventario ${periodMark}.`,
  inventory_exits: `Listo. Preparé el reporte de salidas de inventario ${periodMark}.`,
  inventory: `Listo. Preparé el reporte de inventario ${periodMark}.`,
  supplier_payables: 'Listo. Preparé el estado actual de cuentas por pagar.',
  supplier_returns: 'Listo. Preparé el estado actual de devoluciones a proveedores.',
  supplier_performance: 'Listo. Preparé el desempeño actual de proveedores.',
};

export const downloadHint = 'Toca “Descargar Excel” para abrirlo.';

export function reportSentence(kind: AssistantReportKind, range: AssistantReportRange): string {
  return reportSentences[kind].replace(periodMark, rangeCaption(range));
}

/** Said when the sales read came back full, so the period may hold older sales than it shows. */
export function salesLimitNote(limit: number): string {
  return ` Incluye solo las ${copFormatter.format(limit)} ventas más recientes del periodo.`;
}
