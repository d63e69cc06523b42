// The purchases summary's workbook: one sheet of purchases and one of their lines, with amounts
// and quantities as numbers so the sheet can sum them.
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import { purchaseStatusLabels, type Purchase } from '../records/purchase';
import type { PurchasePeriod } from './purchasesInPeriod';

const purchasesHeader = [
  'Fecha',
  'Compra',
  'Proveedor',
  'Factura proveedor',
  'Sucursal / bodega',
  'Productos',
  'Subtotal',
  'IVA',
  'Total compra',
  'Retenciones',
  'Neto pagado o por pagar',
  'Forma de pago',
  'Estado',
];

const linesHeader = ['Fecha', 'Compra', 'Proveedor', 'Producto', 'Referencia', 'Cantidad', 'Costo antes de IVA', 'IVA', 'Total'];

export function purchasesWorkbookName(period: PurchasePeriod): string {
  return `resumen-compras-${period.from}-${period.to}`;
}

export function purchasesWorkbookSheets(purchases: readonly Purchase[]): WorkbookSheet[] {
  return [
    {
      name: 'Compras',
      rows: [
        purchasesHeader,
        ...purchases.map((purchase) => [
          purchase.invoiceDate,
          purchase.number,
          purchase.supplierName,
          purchase.supplierInvoiceNumber,
          purchase.locationName,
          purchase.lineCount,
          purchase.subtotalCop,
          purchase.taxCop,
          purchase.grossTotalCop,
          purchase.totalWithholdingCop,
          purchase.netPayableCop,
          purchase.paymentType === 'credit' ? 'Crédito' : (purchase.paymentMethodName ?? ''),
          purchaseStatusLabels[purchase.status],
        ]),
      ],
    },
    {
      name: 'Productos comprados',
      rows: [
        linesHeader,
        ...purchases.flatMap((purchase) =>
          purchase.lines.map((line) => [
            purchase.invoiceDate,
            purchase.number,
            purchase.supplierName,
            line.productName,
            line.productReference ?? '',
            line.quantity,
            line.unitCostBeforeTaxCop,
            line.taxCop,
            line.totalCop,
          ]),
        ),
      ],
    },
  ];
}

export function downloadPurchasesWorkbook(purchases: readonly Purchase[], period: PurchasePeriod): void {
  downloadXlsxWorkbook(purchasesWorkbookName(period), purchasesWorkbookSheets(purchases));
}
