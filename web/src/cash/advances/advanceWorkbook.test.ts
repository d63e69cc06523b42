// @vitest-environment node
import { movement, twoReceiptsAndAUse } from './advanceLedgerFixture.testing';
import { buildAdvanceWorkbookSheets } from './advanceWorkbook';
import { allocateAdvanceReceipts } from './allocateAdvanceReceipts';

describe('buildAdvanceWorkbookSheets', () => {
  const ledger = [
    ...twoReceiptsAndAUse,
    movement('refund-1', 'refunded', 5_000, { createdAt: '2026-03-08T15:00:00.000Z', effectiveOn: '2026-03-08', paymentMethodName: 'Nequi' }),
    movement('use-2', 'applied', 4_000, { createdAt: '2026-03-09T15:00:00.000Z', effectiveOn: '2026-03-09', reversedAt: '2026-03-09T18:00:00Z' }),
  ];
  // The history holds its receipts newest first; the workbook lists them oldest first all the same.
  const newestFirst = allocateAdvanceReceipts(ledger).toReversed();
  const [receipts, applications] = buildAdvanceWorkbookSheets(newestFirst, '2026-03-01', '2026-03-31');

  it('writes the receipts sheet: its head, the totals and one row per receipt, oldest first', () => {
    expect(receipts.name).toBe('Anticipos');
    expect(receipts.columns).toEqual([18, 14, 34, 22, 22, 18, 18, 18, 18, 28]);
    expect(receipts.rows).toEqual([
      ['Tendral POS', 'Historial de anticipos'],
      ['Recibidos desde', '2026-03-01', 'Hasta', '2026-03-31'],
      ['Uso y saldo', 'Actuales al consultar; no son saldos al cierre del período'],
      ['Distribución', 'Saldo compartido por cliente; usos asignados a los anticipos más antiguos primero'],
      ['Recibido COP', 80_000, 'Utilizado COP', 60_000, 'Devuelto COP', 5_000, 'Disponible COP', 15_000],
      [],
      ['Comprobante', 'Fecha recibida', 'Cliente', 'Identificación', 'Medio recibido', 'Recibido COP', 'Utilizado COP', 'Devuelto COP', 'Disponible COP', 'Referencia'],
      ['ANT-000001', '2026-03-05', 'Lucía Restrepo', '43123456', 'Efectivo', 50_000, 50_000, 0, 0, ''],
      ['ANT-000002', '2026-03-06', 'Lucía Restrepo', '43123456', 'Transferencia', 30_000, 10_000, 5_000, 15_000, ''],
    ]);
  });

  it('writes one row per use, refund and reversed use of every receipt', () => {
    expect(applications.name).toBe('Utilizaciones y devoluciones');
    expect(applications.columns).toEqual([18, 34, 24, 20, 20, 18]);
    expect(applications.rows).toEqual([
      ['Comprobante de origen', 'Cliente', 'Fecha del movimiento', 'Movimiento', 'Factura / medio', 'Valor COP'],
      ['ANT-000001', 'Lucía Restrepo', '2026-03-07', 'Aplicado a factura', 'R-000120', 50_000],
      ['ANT-000001', 'Lucía Restrepo', '2026-03-09', 'Aplicación revertida · factura ANULADA', '', 4_000],
      ['ANT-000002', 'Lucía Restrepo', '2026-03-07', 'Aplicado a factura', 'R-000120', 10_000],
      ['ANT-000002', 'Lucía Restrepo', '2026-03-08', 'Devuelto', 'Nequi', 5_000],
    ]);
  });
});
