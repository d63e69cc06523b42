import type { WorkbookCell, WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import { reportDateTime } from './reportDates';
import { isCancelledSale, type ReportSale } from './salesRecords';

const cancelledSaleNotePrefix = 'ANULADA · excluida de totales. ';

function paymentsText(sale: ReportSale): string {
  const payments = sale.payments ?? [];
  if (payments.length === 0) return sale.paymentMethodName;
  return payments.map((payment) => `${payment.paymentMethodName}: ${payment.amountCop}`).join(' · ');
}

function notesText(sale: ReportSale): string {
  const notes = sale.notes ?? '';
  return isCancelledSale(sale) ? cancelledSaleNotePrefix + notes : notes;
}

/** The sheet of one document type: every sale listed, a cancelled one marked in its notes. */
export function salesDocumentsSheet(name: string, sales: readonly ReportSale[], costsVisible: boolean): WorkbookSheet {
  const header = [
    'Documento',
    'Fecha',
    'Cliente',
    'Documento cliente',
    'Sucursal',
    'Bodega',
    'Vendedor',
    'Lista de precios',
    'Unidades',
    'Venta bruta',
    'Descuentos',
    'Subtotal',
    'IVA',
    'Total',
    ...whenCostsVisible(costsVisible, ['Costo', 'Utilidad']),
    'Medios de pago',
    'Observaciones',
  ];
  const rows = sales.map((sale) => {
    const row: WorkbookCell[] = [
      sale.number,
      reportDateTime(sale.soldAt),
      sale.customerName,
      sale.customerDocumentNumber,
      sale.branchName,
      sale.locationName,
      sale.sellerName,
      sale.priceListName,
      sale.totalQuantity,
      sale.grossTotalCop,
      sale.totalDiscountCop,
      sale.subtotalCop,
      sale.taxCop,
      sale.totalCop,
    ];
    // Pushed rather than spread: a year holds tens of thousands of rows.
    if (costsVisible) row.push(sale.costCop, sale.profitCop);
    row.push(paymentsText(sale), notesText(sale));
    return row;
  });
  return {
    name,
    columns: [17, 20, 22, 18, 20, 18, 18, 20, 14, 16, 16, 16, 16, 16],
    rows: [header, ...rows],
  };
}
