import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import { documentTypeLabels, labelOf } from './reportLabels';
import { salesDocumentsSheet } from './salesDocumentsSheet';
import type { ReportSale, ReportSalesReturn } from './salesRecords';
import { salesReturnsSheet } from './salesReturnsSheet';
import { salesSummaryRow } from './salesSummaryRow';
import { soldProductsSheet } from './soldProductsSheet';

export interface SalesReportInput {
  sales: readonly ReportSale[];
  returns?: readonly ReportSalesReturn[] | null;
  /** When not given, costs show unless some sale hides them. */
  costsVisible?: boolean | null;
  from: string;
  to: string;
}

const accountingReadingText =
  'Las devoluciones restan ventas e IVA y reversan el costo. Utilidad bruta no descuenta gastos operativos. ' +
  'Margen sobre ventas netas sin IVA; no aplica si esa base no es positiva. ' +
  'Tickets y unidades corresponden a ventas únicas antes de devoluciones.';

/** Sales and returns of a period as five sheets: summary, remittances, electronic invoices, returns, products sold. */
export function buildSalesReportWorkbook(input: SalesReportInput): WorkbookSheet[] {
  const { sales, from, to } = input;
  const returns = input.returns ?? [];
  const costsVisible = input.costsVisible ?? sales.every((sale) => sale.costsVisible !== false);

  const remittances = sales.filter((sale) => sale.documentType === 'remittance');
  const electronic = sales.filter((sale) => sale.documentType === 'electronic');
  const remittanceReturns = returns.filter((salesReturn) => salesReturn.originalSaleType === 'remittance');
  const electronicReturns = returns.filter((salesReturn) => salesReturn.originalSaleType === 'electronic');
  // A return of no known document type has no invoice to stand beside.
  const unrelatedReturns = returns.filter((salesReturn) => labelOf(documentTypeLabels, salesReturn.originalSaleType) === undefined);

  const summary: WorkbookSheet = {
    name: 'Resumen',
    columns: [25, 18, 18, 18, 18, 16, 22, 18, 18, 18, ...whenCostsVisible(costsVisible, [18, 18, 14]), 18],
    rows: [
      ['Reporte de ventas'],
      [`Desde ${from}`],
      [`Hasta ${to}`],
      [],
      [
        'Tipo de documento',
        'Tickets generados',
        'Unidades vendidas',
        'Venta bruta',
        'Descuentos',
        'IVA ventas',
        'Ventas antes de devoluciones',
        'Devoluciones',
        'IVA devuelto',
        'Ventas netas',
        ...whenCostsVisible(costsVisible, ['Costo', 'Utilidad bruta', 'Margen bruto']),
        'Ticket promedio',
      ],
      salesSummaryRow('Remisiones', remittances, remittanceReturns, costsVisible),
      salesSummaryRow('Facturas electrónicas', electronic, electronicReturns, costsVisible),
      ...(unrelatedReturns.length > 0
        ? [salesSummaryRow('Devoluciones sin factura relacionada', [], unrelatedReturns, costsVisible)]
        : []),
      salesSummaryRow('Total', sales, returns, costsVisible),
      [],
      ['Lectura contable', accountingReadingText],
    ],
  };

  return [
    summary,
    salesDocumentsSheet('Remisiones', remittances, costsVisible),
    salesDocumentsSheet('Facturas electrónicas', electronic, costsVisible),
    salesReturnsSheet(returns, costsVisible),
    soldProductsSheet(sales, costsVisible),
  ];
}
