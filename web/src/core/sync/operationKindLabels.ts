import type { OperationKind } from '../desktop/desktopRecords';

/** What the operator calls each kind of queued operation. */
export const operationKindLabels: Record<OperationKind, string> = {
  'sale.create': 'Venta',
  'portfolio.payment': 'Abono de cartera',
  'cash.open': 'Apertura de caja',
  'cash.close': 'Cierre de caja',
  'inventory.movement': 'Movimiento de inventario',
};
