import type { WorkbookCell, WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import type { ReportMovement } from './inventoryRecords';
import { reportDateTime } from './reportDates';
import { labelOf, movementKindLabels } from './reportLabels';

/** One row per line of every movement, in the given order, each with its movement's document data. */
export function movementLinesSheet(name: string, movements: readonly ReportMovement[], costsVisible: boolean): WorkbookSheet {
  const header = [
    'Consecutivo',
    'Tipo',
    'Fecha efectiva',
    'Fecha de registro',
    'Bodega',
    'Producto',
    'Referencia',
    'Código de barras',
    'Cantidad',
    ...whenCostsVisible(costsVisible, ['Costo unitario', 'Total']),
    'Lote',
    'Vencimiento',
    'Factura / motivo',
    'Nota',
  ];
  const rows: WorkbookCell[][] = [];
  for (const movement of movements) {
    const kind = labelOf(movementKindLabels, movement.kind) ?? '';
    const registeredAt = reportDateTime(movement.createdAt);
    const invoiceOrReason = movement.invoiceNumber || movement.reason || '';
    for (const line of movement.lines) {
      const row: WorkbookCell[] = [
        movement.number,
        kind,
        movement.effectiveDate,
        registeredAt,
        movement.locationName,
        line.productName,
        line.productReference,
        line.barcode,
        line.quantity,
      ];
      // Pushed rather than spread: a period may hold tens of thousands of lines.
      if (costsVisible) row.push(line.unitCostCop, line.totalValueCop);
      row.push(line.lot ?? '', line.expiresOn ?? '', invoiceOrReason, movement.note ?? '');
      rows.push(row);
    }
  }
  return {
    name,
    columns: [16, 18, 18, 20, 18, 24, 16, 22, 16, ...whenCostsVisible(costsVisible, [14, 16]), 16, 16, 18],
    rows: [header, ...rows],
  };
}
