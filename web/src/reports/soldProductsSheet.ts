import type { WorkbookCell, WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import { reportDateTime } from './reportDates';
import { documentTypeLabels, labelOf } from './reportLabels';
import { isCancelledSale, type ReportSale } from './salesRecords';
import { numberOrZero } from './sumOf';

/** One row per line of every sale that counts (cancelled sales sold nothing). */
export function soldProductsSheet(sales: readonly ReportSale[], costsVisible: boolean): WorkbookSheet {
  const header = [
    'Documento',
    'Tipo',
    'Fecha',
    'Referencia',
    'Producto',
    'Código de barras',
    'Cantidad',
    'Precio unitario',
    'Descuento',
    'IVA',
    'Total línea',
    ...whenCostsVisible(costsVisible, ['Costo línea']),
  ];
  const rows: WorkbookCell[][] = [];
  for (const sale of sales) {
    if (isCancelledSale(sale)) continue;
    const typeLabel = labelOf(documentTypeLabels, sale.documentType) ?? '';
    const soldAt = reportDateTime(sale.soldAt);
    for (const line of sale.lines) {
      const row: WorkbookCell[] = [
        sale.number,
        typeLabel,
        soldAt,
        line.productReference,
        line.productName,
        line.barcode,
        line.quantity,
        line.unitPriceCop,
        numberOrZero(line.lineDiscountCop) + numberOrZero(line.invoiceDiscountCop),
        line.lineTaxCop,
        line.lineTotalCop,
      ];
      // Pushed rather than spread: a year holds tens of thousands of sold lines.
      if (costsVisible) row.push(line.lineCostCop);
      rows.push(row);
    }
  }
  return {
    name: 'Productos vendidos',
    columns: [17, 22, 18, 16, 24, 16, 14, 14, 16, 16, 16, ...whenCostsVisible(costsVisible, [16])],
    rows: [header, ...rows],
  };
}
