import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import { reportDateTime } from './reportDates';
import { documentTypeLabels, labelOf, returnReasonLabel } from './reportLabels';
import type { ReportSalesReturn } from './salesRecords';
import { numberOrZero } from './sumOf';

const noRelatedInvoiceText = 'Sin factura relacionada';

/** One row per returned line, each carrying its return's credit note, customer and reason. */
export function salesReturnsSheet(returns: readonly ReportSalesReturn[], costsVisible: boolean): WorkbookSheet {
  const header = [
    'Nota crédito',
    'Fecha',
    'Factura original',
    'Tipo original',
    'Cliente',
    'Documento cliente',
    'Sucursal',
    'Bodega',
    'Motivo',
    'Producto',
    'Referencia',
    'Cantidad devuelta',
    'Valor unitario',
    'IVA devuelto',
    'Total devuelto',
    ...whenCostsVisible(costsVisible, ['Costo reintegrado', 'Impacto utilidad']),
    'Responsable',
    'Observaciones',
  ];
  const rows = returns.flatMap((salesReturn) => {
    const returnedAt = reportDateTime(salesReturn.createdAt);
    const originalType = labelOf(documentTypeLabels, salesReturn.originalSaleType) ?? noRelatedInvoiceText;
    const reason = labelOf(returnReasonLabel, salesReturn.reason) ?? '';
    return salesReturn.lines.map((line) => [
      salesReturn.creditNote.number,
      returnedAt,
      salesReturn.originalSaleNumber ?? '',
      originalType,
      salesReturn.customerName,
      salesReturn.customerDocumentNumber,
      salesReturn.branchName,
      salesReturn.locationName,
      reason,
      line.productName,
      line.productReference,
      line.quantity,
      line.unitValueCop,
      line.taxCop,
      line.totalCop,
      // The profit given back is the line's margin, negated.
      ...whenCostsVisible(costsVisible, [line.costCop, numberOrZero(line.costCop) - numberOrZero(line.subtotalCop)]),
      salesReturn.createdByName ?? '',
      salesReturn.notes ?? '',
    ]);
  });
  return {
    name: 'Devoluciones',
    columns: [18, 18, 18, 22, 22, 18, 18, 18, 20, 22, 16, 16, 16, 16, 16, ...whenCostsVisible(costsVisible, [16, 18]), 24],
    rows: [header, ...rows],
  };
}
