// @vitest-environment node
// How the assistant reads report questions, with a fixed clock. Dates are Bogota dates.
import { ReportRecognizer } from './reportRecognizer';
import { needsModuleMessage, type ReportRequest } from './reportRequestRecords';

// 10:00 in Bogota on Sunday 15 March 2026.
const midMarch = new Date('2026-03-15T15:00:00Z');
const midJanuary = new Date('2026-01-20T15:00:00Z');
// 23:30 in Bogota on 31 March, already 1 April in UTC.
const lastNightOfMarch = new Date('2026-04-01T04:30:00Z');
const firstOfMarch = new Date('2026-03-01T15:00:00Z');

const ready = (kind: string, from: string, to: string): ReportRequest => ({ kind: 'ready', request: { kind, from, to } } as ReportRequest);
const notReport: ReportRequest = { kind: 'not_report' };
const needsModule: ReportRequest = { kind: 'needs_module', message: needsModuleMessage };
const monthToDate = (kind: string) => ready(kind, '2026-03-01', '2026-03-15');

describe('ReportRecognizer', () => {
  it.each<[string, ReportRequest]>([
    ['compara las ventas de enero y febrero', notReport],
    ['ventas de marzo versus febrero en un informe', notReport],
    ['compara ventas y descarga el excel', monthToDate('sales')],
    ['informe de ventas vs presupuesto para exportar', monthToDate('sales')],
    ['¿cuánto vendí hoy?', notReport],
    ['quiero ver las ventas', notReport],
    ['reporte de devoluciones', needsModule],
    ['dame un reporte', needsModule],
    // Whole words only: neither names a sale.
    ['reporte de ventanas y reventas', needsModule],
  ])('decides whether %j asks for a report', (question, expected) => {
    expect(ReportRecognizer(question, midMarch)).toEqual(expected);
  });

  it.each<[string, string]>([
    ['reporte de desempeño de proveedores', 'supplier_performance'],
    ['informe de participacion por proveedor', 'supplier_performance'],
    ['reporte de devoluciones a proveedores', 'supplier_returns'],
    ['informe de cuentas por pagar', 'supplier_payables'],
    ['excel de proveedores vencidos', 'supplier_payables'],
    ['reporte cxp', 'supplier_payables'],
    ['reporte de pagos a proveedores', 'supplier_payments'],
    ['reporte de lo pagado a proveedor', 'supplier_payments'],
    ['reporte de proveedores', 'purchases'],
    ['reporte de compras', 'purchases'],
    ['reporte de facturas de proveedores', 'purchases'],
    ['reporte de entradas', 'inventory_entries'],
    ['informe de egresos', 'inventory_exits'],
    ['Reporte de Cartera vencida', 'portfolio'],
    ['reporte de clientes morosos', 'portfolio'],
    ['pásame el reporte de ventas en Excel', 'sales'],
    ['informe de facturación', 'sales'],
    ['reporte de productos vendidos', 'sales'],
    ['reporte de existencias', 'inventory'],
    ['reporte de productos', 'inventory'],
  ])('reads %j as a %s report', (question, kind) => {
    const answer = ReportRecognizer(question, midMarch);
    expect(answer.kind === 'ready' && answer.request.kind).toBe(kind);
  });

  it.each<[string, Date, string, string]>([
    ['reporte de ventas del 2026-03-10 al 01/03/2026', midMarch, '2026-03-01', '2026-03-10'],
    ['reporte de ventas del 5/3/2026 al 2026-3-2 y el 2026-03-04', midMarch, '2026-03-02', '2026-03-04'],
    ['reporte de ventas del 2026-3-7', midMarch, '2026-03-07', '2026-03-07'],
    ['reporte de ventas 2026-02-30', midMarch, '2026-03-01', '2026-03-15'],
    ['reporte de ventas 31/04/2026 y 2026-03-12', midMarch, '2026-03-12', '2026-03-12'],
    ['reporte de ventas de ayer', midMarch, '2026-03-14', '2026-03-14'],
    ['reporte de ventas de ayer', firstOfMarch, '2026-02-28', '2026-02-28'],
    ['reporte de ventas de hoy', midMarch, '2026-03-15', '2026-03-15'],
    ['reporte de ventas de hoy', lastNightOfMarch, '2026-03-31', '2026-03-31'],
    ['reporte de ventas del mes pasado', midMarch, '2026-02-01', '2026-02-28'],
    ['reporte de ventas del mes pasado', midJanuary, '2025-12-01', '2025-12-31'],
    ['reporte de ventas de los ultimos 7 dias', midMarch, '2026-03-09', '2026-03-15'],
    ['reporte de ventas de los últimos 0 días', midMarch, '2026-03-15', '2026-03-15'],
    ['reporte de ventas del último 1 día', midMarch, '2026-03-15', '2026-03-15'],
    ['reporte de ventas de los ultimos 900 dias', midMarch, '2025-03-15', '2026-03-15'],
    ['reporte de ventas de diciembre', midJanuary, '2026-12-01', '2026-12-31'],
    ['reporte de ventas de febrero', midMarch, '2026-02-01', '2026-02-28'],
    ['reporte de ventas de febrero de 2024', midMarch, '2024-02-01', '2024-02-29'],
    ['reporte de ventas de abril 2025', midMarch, '2025-04-01', '2025-04-30'],
    ['reporte de ventas de marzo', midMarch, '2026-03-01', '2026-03-15'],
    ['reporte de ventas de marzo de 2025', midMarch, '2025-03-01', '2025-03-31'],
    ['reporte de ventas', lastNightOfMarch, '2026-03-01', '2026-03-31'],
  ])('gives %j the period asked for', (question, now, from, to) => {
    expect(ReportRecognizer(question, now)).toEqual(ready('sales', from, to));
  });

  it('drops accents and capitals before reading', () => {
    const spelled = ['Reporte de Cartera vencida', 'reporte de cartera vencida', 'REPORTE DE CARTERA VENCIDA'];
    const answers = spelled.map((question) => ReportRecognizer(question, midMarch));
    expect(answers).toEqual(spelled.map(() => monthToDate('portfolio')));
    expect(ReportRecognizer('INFORME DE DESEMPEÑO DE PROVEEDORES DEL ÚLTIMO 1 DÍA', midMarch)).toEqual(
      ready('supplier_performance', '2026-03-15', '2026-03-15'),
    );
  });
});
