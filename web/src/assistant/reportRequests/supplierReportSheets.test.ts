// @vitest-environment node
// The purchasing workbooks read back from their bytes: title rows, headings, labels and shares.
import { fakeReportReads } from './assistantReportFakes.testing';
import { buildReadyReport } from './buildReadyReport';
import { readGeneratedWorkbook, type ReadCell } from './generatedWorkbook.testing';
import type { AssistantReportKind } from './reportRequestRecords';

const range = { from: '2026-03-01', to: '2026-03-10' };

describe('the one-sheet purchasing workbooks', () => {
  it.each<[AssistantReportKind, number[], ReadCell[][]]>([
    ['purchases', [18, 20, 28, 18, 18, 18], [
      ['Reporte de compras', 'Desde 2026-03-01', 'Hasta 2026-03-10'],
      [],
      ['Documento', 'Fecha', 'Proveedor', 'Factura proveedor', 'Total', 'Estado'],
      ['CP-0002', '2026-03-09', 'Ferretería Andina', 'FA-88', 1_190_000, 'Crédito'],
      ['CP-0001', '2026-03-02', 'Pinturas del Valle', 'PV-12', 238_000, 'Contado'],
    ]],
    ['supplier_payables', [26, 18, 18, 18, 18, 18], [
      ['Reporte de cuentas por pagar', 'Corte 2026-03-10'],
      [],
      ['Proveedor', 'Compra', 'Vencimiento', 'Saldo', 'Días vencidos', 'Estado'],
      ['Ferretería Andina', 'CP-0002', '2026-03-05', 500_000, 5, 'Vencida'],
      ['Pinturas del Valle', 'CP-0001', '2026-03-02', 0, 0, 'Pagada'],
      ['Tornillos & Cía', 'CP-0003', '2026-04-10', 90_000, null, 'Abierta'],
    ]],
    ['supplier_payments', [18, 18, 26, 18, 18, 24], [
      ['Reporte de pagos a proveedores', 'Desde 2026-03-01', 'Hasta 2026-03-10'],
      [],
      ['Comprobante', 'Fecha', 'Proveedor', 'Medio de pago', 'Valor', 'Referencia'],
      ['CE-0004', '2026-03-08', 'Ferretería Andina', 'Transferencia', 690_000, 'TRX-991'],
      ['CE-0003', '2026-03-03', 'Pinturas del Valle', 'Efectivo', 238_000, null],
    ]],
    ['supplier_returns', [18, 18, 26, 18, 18, 22], [
      ['Reporte de devoluciones a proveedores', 'Corte 2026-03-10'],
      [],
      ['Documento', 'Fecha', 'Proveedor', 'Total', 'Cantidad', 'Motivo'],
      ['DP-0001', '2026-03-06', 'Ferretería Andina', 59_500, 2.5, 'defective'],
    ]],
    ['supplier_performance', [28, 18, 18, 18, 18, 18], [
      ['Reporte de desempeño de proveedores', 'Corte 2026-03-10'],
      [],
      ['Proveedor', 'Compras', 'Valor comprado', 'Participación', 'Devoluciones', 'Entrega confiable'],
      ['Ferretería Andina', 3, 1_800_000, 0.75, 0.025, 0.9],
      ['Pinturas del Valle', 1, 600_000, 0.25, 0, null],
    ]],
  ])('lays out the %s sheet', async (kind, widths, rows) => {
    const [sheet, ...others] = await readGeneratedWorkbook(await buildReadyReport({ kind, ...range }, 'tenant-1', fakeReportReads()));
    expect(others).toEqual([]);
    expect(sheet.widths).toEqual(widths);
    expect(sheet.rows).toEqual(rows);
  });
});
