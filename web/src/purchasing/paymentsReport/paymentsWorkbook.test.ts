import { describe, expect, it } from 'vitest';
import type { SupplierPayment } from '../payables/payableRecords';
import { paymentsWorkbookName, paymentsWorkbookSheet } from './paymentsWorkbook';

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

const application = (supplierInvoiceNumber: string, amountCop: number, retefuenteCop: number) => ({
  payableId: `payable-${supplierInvoiceNumber}`,
  supplierInvoiceNumber,
  purchaseNumber: 'COMP-0002',
  amountCop,
  grossValueCop: amountCop + retefuenteCop,
  retefuenteCop,
  reteivaCop: 0,
  reteicaCop: 0,
  otherWithholdingCop: 0,
});

const payment = (number: string, applications: SupplierPayment['applications'], reference?: string): SupplierPayment => ({
  id: `id-${number}`,
  number,
  paidAt: '2026-12-14',
  supplierName: 'Lácteos La Pradera',
  supplierIdentificationNumber: '900123456',
  paymentMethodName: 'Transferencia',
  valueCop: applications.reduce((sum, item) => sum + item.amountCop, 0),
  ...(reference === undefined ? {} : { reference }),
  applications,
});

describe('the supplier payments workbook', () => {
  it('is named by its period and holds only the header without payments', () => {
    expect(paymentsWorkbookName('2026-12-01', '2026-12-16')).toBe('pagos-proveedores-2026-12-01-2026-12-16');
    expect(paymentsWorkbookSheet([])).toEqual({ name: 'Pagos', rows: [header] });
  });

  it('writes one row per application with the payment beside it and an empty missing reference', () => {
    const sheet = paymentsWorkbookSheet([
      payment('CE-0002', [application('FV-10', 48_750, 1_250), application('FV-11', 20_000, 0)], 'TRF-7788'),
      payment('CE-0001', [application('FV-09', 10_000, 0)]),
    ]);
    expect(sheet.rows.slice(1)).toEqual([
      ['2026-12-14', 'Lácteos La Pradera', '900123456', 'FV-10', 'CE-0002', 'Pago de factura a proveedor', 50_000, 1_250, 0, 0, 0, 48_750, 'Transferencia', 'TRF-7788'],
      ['2026-12-14', 'Lácteos La Pradera', '900123456', 'FV-11', 'CE-0002', 'Pago de factura a proveedor', 20_000, 0, 0, 0, 0, 20_000, 'Transferencia', 'TRF-7788'],
      ['2026-12-14', 'Lácteos La Pradera', '900123456', 'FV-09', 'CE-0001', 'Pago de factura a proveedor', 10_000, 0, 0, 0, 0, 10_000, 'Transferencia', ''],
    ]);
  });
});
