// @vitest-environment node
// The workbook the assistant offers for each report: the read it asks, what it says, the file it names.
import { defaultOperatorModules } from '../../core/workspace/operatorModules';
import { isTaskOffered } from '../../core/workspace/taskAccess';
import { taskIds, type TaskId } from '../../core/workspace/workspaceTasks';
import { remittanceSale } from '../../reports/index.testing';
import { fakeReportReads } from './assistantReportFakes.testing';
import { buildAssistantReport } from './buildAssistantReport';
import { buildReadyReport } from './buildReadyReport';
import { readGeneratedWorkbook } from './generatedWorkbook.testing';
import type { AssistantReportKind, GeneratedReport } from './reportRequestRecords';

const tenantId = 'tenant-1';
const range = { from: '2026-03-01', to: '2026-03-10' };
const hint = '\n\nToca “Descargar Excel” para abrirlo.';
const period = 'del 1 de mar de 2026 al 10 de mar de 2026';

type Reads = ReturnType<typeof fakeReportReads>;

describe('buildReadyReport', () => {
  it.each<[AssistantReportKind, string, string, string[], (reads: Reads) => unknown[][]]>([
    ['sales', 'reporte-ventas-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de ventas ${period}.`,
      ['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos'],
      (reads) => reads.listSales.mock.calls],
    ['portfolio', 'reporte-cartera-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de cartera ${period}.`,
      ['Resumen', 'Cartera', 'Abonos', 'Comportamiento'], (reads) => reads.loadPortfolio.mock.calls],
    ['purchases', 'reporte-compras-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de compras ${period}.`,
      ['Compras'], (reads) => reads.listPurchases.mock.calls],
    ['supplier_payables', 'reporte-cuentas-por-pagar-2026-03-01-2026-03-10.xlsx', 'Listo. Preparé el estado actual de cuentas por pagar.',
      ['Cuentas por pagar'], (reads) => reads.listSupplierPayables.mock.calls],
    ['supplier_payments', 'reporte-pagos-proveedores-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de pagos a proveedores ${period}.`,
      ['Pagos a proveedores'], (reads) => reads.listSupplierPayments.mock.calls],
    ['supplier_returns', 'reporte-devoluciones-proveedor-2026-03-01-2026-03-10.xlsx', 'Listo. Preparé el estado actual de devoluciones a proveedores.',
      ['Devoluciones'], (reads) => reads.listSupplierReturns.mock.calls],
    ['supplier_performance', 'reporte-desempeno-proveedores-2026-03-01-2026-03-10.xlsx', 'Listo. Preparé el desempeño actual de proveedores.',
      ['Desempeño proveedores'], (reads) => reads.getSupplierPerformance.mock.calls],
    ['inventory_entries', 'reporte-entradas-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de entradas de inventario ${period}.`,
      ['Resumen', 'Detalle'], (reads) => reads.listInventoryMovementsInRange.mock.calls],
    ['inventory_exits', 'reporte-salidas-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de salidas de inventario ${period}.`,
      ['Resumen', 'Detalle'], (reads) => reads.listInventoryMovementsInRange.mock.calls],
    ['inventory', 'reporte-inventario-2026-03-01-2026-03-10.xlsx', `Listo. Preparé el reporte de inventario ${period}.`,
      ['Resumen', 'Inventario actual', 'Entradas periodo', 'Salidas periodo'],
      (reads) => [...reads.loadInventoryBootstrap.mock.calls, ...reads.listInventoryMovementsInRange.mock.calls]],
  ])('builds the %s report from its own read', async (kind, fileName, sentence, sheetNames, callsOf) => {
    const reads = fakeReportReads();
    const report = await buildReadyReport({ kind, ...range }, tenantId, reads);

    expect(report).toMatchObject({ kind: 'generated', fileName, message: sentence + hint });
    expect(report.blob.type).toBe('application/vnd.openxmlformats-officedocument.spreadsheetml.sheet');
    expect((await readGeneratedWorkbook(report)).map((sheet) => sheet.name)).toEqual(sheetNames);

    const expectedCalls: Partial<Record<AssistantReportKind, unknown[][]>> = {
      sales: [[tenantId, { ...range, limit: 5000 }]],
      portfolio: [[tenantId]],
      purchases: [[tenantId, range]],
      supplier_payables: [[tenantId]],
      supplier_payments: [[tenantId, range]],
      supplier_returns: [[tenantId]],
      supplier_performance: [[tenantId]],
      inventory_entries: [['entry', tenantId, range]],
      inventory_exits: [['exit', tenantId, range]],
      inventory: [[tenantId, { force: true }], [undefined, tenantId, range]],
    };
    expect(callsOf(reads)).toEqual(expectedCalls[kind]);
    expect(Object.values(reads).reduce((count, read) => count + read.mock.calls.length, 0)).toBe(expectedCalls[kind]!.length);
  });

  it('names a single day once', async () => {
    const report = await buildReadyReport({ kind: 'sales', from: '2026-03-05', to: '2026-03-05' }, tenantId, fakeReportReads());
    expect(report.message).toBe(`Listo. Preparé el reporte de ventas del 5 de mar de 2026.${hint}`);
    expect(report.fileName).toBe('reporte-ventas-2026-03-05-2026-03-05.xlsx');
  });
});

describe('the sales read of the assistant', () => {
  const sales = (count: number) => Array.from({ length: count }, (_, i) => ({ ...remittanceSale, number: `R-${i + 1}` }));
  const remittanceRows = async (report: GeneratedReport) =>
    (await readGeneratedWorkbook(report)).find((sheet) => sheet.name === 'Remisiones')!.rows.length - 1;

  it.each<[string, boolean, number, number[], string]>([
    ['a full read of 5000', false, 5000, [5000], ' Incluye solo las 5.000 ventas más recientes del periodo.'],
    ['a short read', false, 120, [5000], ''],
    ['a full retry of 500', true, 500, [5000, 500], ' Incluye solo las 500 ventas más recientes del periodo.'],
    ['a short retry', true, 499, [5000, 500], ''],
  ])('says when %s may leave older sales out', async (_case, firstFails, count, limits, note) => {
    const reads = fakeReportReads();
    if (firstFails) reads.listSales.mockRejectedValueOnce(new Error('502'));
    reads.listSales.mockResolvedValue({ sales: sales(count) });

    const report = await buildReadyReport({ kind: 'sales', ...range }, tenantId, reads);

    expect(reads.listSales.mock.calls.map(([, filters]) => filters.limit)).toEqual(limits);
    expect(report.message).toBe(`Listo. Preparé el reporte de ventas ${period}.${note}${hint}`);
    expect(await remittanceRows(report)).toBe(count);
  });

  it('fails with the retry\'s error when both reads fail', async () => {
    const reads = fakeReportReads();
    reads.listSales.mockRejectedValueOnce(new Error('502')).mockRejectedValueOnce(new Error('Sin conexión con el servidor.'));
    await expect(buildReadyReport({ kind: 'sales', ...range }, tenantId, reads)).rejects.toThrow('Sin conexión con el servidor.');
  });
});

describe('buildAssistantReport', () => {
  const now = new Date('2026-03-15T15:00:00Z');
  const everyTask = new Set(taskIds);
  const owner = { isTaskOffered: (taskId: TaskId) => isTaskOffered(taskId, { builtTasks: everyTask, operatorModules: null }), now };
  const defaultOperator = {
    isTaskOffered: (taskId: TaskId) => isTaskOffered(taskId, { builtTasks: everyTask, operatorModules: { ...defaultOperatorModules } }),
    now,
  };
  const readCount = (reads: Reads) => Object.values(reads).reduce((count, read) => count + read.mock.calls.length, 0);

  it.each([
    ['reporte de devoluciones', 'needs_module'],
    ['¿cómo registro una compra?', 'not_report'],
  ])('answers %j without reading anything', async (question, kind) => {
    const reads = fakeReportReads();
    expect(await buildAssistantReport(question, tenantId, reads, owner)).toMatchObject({ kind });
    expect(readCount(reads)).toBe(0);
  });

  it('builds the workbook of the period the question names', async () => {
    const reads = fakeReportReads();
    const report = await buildAssistantReport('pásame el reporte de compras de ayer en Excel', tenantId, reads, owner);
    expect(report).toMatchObject({ kind: 'generated', fileName: 'reporte-compras-2026-03-14-2026-03-14.xlsx' });
    expect(reads.listPurchases).toHaveBeenCalledWith(tenantId, { from: '2026-03-14', to: '2026-03-14' });
  });

  it.each([
    ['reporte de ventas de hoy', 'sales'],
    ['reporte de compras', 'purchases'],
    ['reporte de cuentas por pagar', 'supplier_payables'],
    ['reporte de inventario', 'inventory'],
  ])('refuses %j to an operator not offered its page, before any read', async (question, kind) => {
    const reads = fakeReportReads();
    const answer = await buildAssistantReport(question, tenantId, reads, defaultOperator);
    expect(answer).toMatchObject({ kind: 'not_offered', order: { kind } });
    expect(readCount(reads)).toBe(0);
  });

  it('gives the same operator the reports of the pages it sees', async () => {
    const reads = fakeReportReads();
    const answer = await buildAssistantReport('reporte de cartera', tenantId, reads, defaultOperator);
    expect(answer).toMatchObject({ kind: 'generated', fileName: 'reporte-cartera-2026-03-01-2026-03-15.xlsx' });
    expect(reads.loadPortfolio).toHaveBeenCalledWith(tenantId);
  });

  it('refuses a report whose page is not in this build', async () => {
    const builtWithoutSalesReport = new Set(taskIds.filter((taskId) => taskId !== 'reporte-ventas'));
    const access = { isTaskOffered: (taskId: TaskId) => isTaskOffered(taskId, { builtTasks: builtWithoutSalesReport, operatorModules: null }), now };
    expect(await buildAssistantReport('reporte de ventas', tenantId, fakeReportReads(), access)).toMatchObject({ kind: 'not_offered' });
  });

  it('lets a failing read reach the caller with its text', async () => {
    const reads = fakeReportReads();
    reads.getSupplierPerformance.mockRejectedValue(new Error('Sin conexión con el servidor.'));
    await expect(buildAssistantReport('informe de desempeño de proveedores', tenantId, reads, owner)).rejects.toThrow(
      'Sin conexión con el servidor.',
    );
  });
});
