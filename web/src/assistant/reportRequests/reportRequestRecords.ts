// What the assistant understands of a question that asks for a workbook, and what it hands back.
import type { TaskId } from '../../core/workspace/workspaceTasks';

export type AssistantReportKind =
  | 'sales'
  | 'inventory'
  | 'inventory_entries'
  | 'inventory_exits'
  | 'portfolio'
  | 'purchases'
  | 'supplier_payables'
  | 'supplier_payments'
  | 'supplier_returns'
  | 'supplier_performance';

/** Both dates are calendar dates, YYYY-MM-DD, with from ≤ to. */
export interface AssistantReportRange {
  from: string;
  to: string;
}

export interface AssistantReportOrder extends AssistantReportRange {
  kind: AssistantReportKind;
}

export const needsModuleMessage =
  'Claro. ¿De qué necesitas el reporte: ventas, inventario, entradas, salidas, cartera, compras, pagos, cuentas por pagar, devoluciones o proveedores?';

export type NotReadyReportRequest = { kind: 'not_report' } | { kind: 'needs_module'; message: string };

type ReadyReportRequest = { kind: 'ready'; request: AssistantReportOrder };

export type ReportRequest = NotReadyReportRequest | ReadyReportRequest;

export interface GeneratedReport {
  kind: 'generated';
  blob: Blob;
  /** Base name plus ".xlsx". */
  fileName: string;
  /** The report's sentence, a blank line and the hint to download it. */
  message: string;
}

/** The task whose page shows each report: a user is given a report only when that task is offered. */
export const reportTaskIds: Record<AssistantReportKind, TaskId> = {
  sales: 'reporte-ventas',
  portfolio: 'cartera',
  inventory: 'inventario',
  inventory_entries: 'reporte-entradas',
  inventory_exits: 'reporte-salidas',
  purchases: 'resumen-compras',
  supplier_payables: 'cuentas-pagar',
  supplier_payments: 'pagos-proveedores',
  supplier_returns: 'devoluciones-proveedor',
  supplier_performance: 'desempeno-proveedores',
};
