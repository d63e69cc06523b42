// The supplier payments workbook: one row per invoice a payment was applied to, with its
// withholdings, so the accountant can match every disbursement voucher to its invoice.
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import type { SupplierPayment } from '../payables/payableRecords';

const header = [
  'Fecha',
  'Proveedor',
  'NIT / identificación',
  'Factura',
  'Comprobante de egreso',
  'Concepto',
  'Valor bruto',
  'Retención en la fuente',
  'ReteIVA',
  'ReteICA',
  'Otras retenciones',
  'Valor pagado',
  'Medio',
  'Referencia',
];

const concept = 'Pago de factura a proveedor';

export function paymentsWorkbookName(from: string, to: string): string {
  return `pagos-proveedores-${from}-${to}`;
}

export function paymentsWorkbookSheet(payments: readonly SupplierPayment[]): WorkbookSheet {
  return {
    name: 'Pagos',
    rows: [
      header,
      ...payments.flatMap((payment) =>
        payment.applications.map((application) => [
          payment.paidAt,
          payment.supplierName,
          payment.supplierIdentificationNumber,
          application.supplierInvoiceNumber,
          payment.number,
          concept,
          application.grossValueCop,
          application.retefuenteCop,
          application.reteivaCop,
          application.reteicaCop,
          application.otherWithholdingCop,
          application.amountCop,
          payment.paymentMethodName,
          payment.reference ?? '',
        ]),
      ),
    ],
  };
}

export function downloadPaymentsWorkbook(payments: readonly SupplierPayment[], from: string, to: string): void {
  downloadXlsxWorkbook(paymentsWorkbookName(from, to), [paymentsWorkbookSheet(payments)]);
}
