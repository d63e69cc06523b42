// @vitest-environment node
import { buildPortfolioWorkbook } from './portfolioWorkbook';
import { fixturePortfolio, portfolioFrom, portfolioTo } from './reportFixtures.testing';

describe('the portfolio workbook of March 2026', () => {
  const [summary, receivables, payments, behavior] = buildPortfolioWorkbook({
    portfolio: fixturePortfolio,
    from: portfolioFrom,
    to: portfolioTo,
  });

  it('sums the period: only the standing payments count and only past-due balances are overdue', () => {
    expect(summary).toEqual({
      name: 'Resumen',
      columns: [30, 22, 22],
      rows: [
        ['Reporte de cartera'],
        ['Desde 2026-03-01'],
        ['Hasta 2026-03-31'],
        [],
        ['Indicador', 'Valor', 'Lectura'],
        ['Facturas a crédito del periodo', 4, 'Documentos emitidos'],
        ['Capital originado', 158000, 'Antes de intereses'],
        ['Intereses causados', 5000, 'Según reglas configuradas'],
        ['Total por cobrar originado', 163000, 'Capital + intereses'],
        ['Saldo actual de esas facturas', 125000, 'Saldo vigente al descargar'],
        ['Abonos recibidos en el periodo', 30000, '1 recibo vigente'],
        ['Facturas vencidas al corte', 1, 'Corte 2026-03-31'],
        ['Saldo vencido al corte', 30000, 'Base para seguimiento y deterioro'],
        [],
        [
          'Nota contable',
          'La antigüedad facilita conciliación y evaluación de deterioro; el saldo mostrado es el saldo actual registrado en Tendral POS.',
        ],
      ],
    });
  });

  it('ages each receivable of the period at the cut-off, one issued at 23:30 on the last day included', () => {
    expect(receivables.columns).toEqual([18, 24, 18, 18, 16, 16, 18, 18, 18, 18, 16, 18]);
    expect(receivables.rows).toEqual([
      [
        'Factura', 'Cliente', 'Documento cliente', 'Fecha emisión', 'Fecha vencimiento', 'Capital', 'Intereses', 'Total por cobrar',
        'Abonado', 'Saldo actual', 'Días vencidos al corte', 'Antigüedad', 'Estado actual',
      ],
      ['R-10', 'María José Peña', '52123456', '2026-03-02', '2026-03-31', 100000, 5000, 105000, 20000, 85000, 0, 'Al día', 'Al día'],
      ['R-11', 'María José Peña', '52123456', '2026-03-01', '2026-02-28', 40000, 0, 40000, 10000, 30000, 31, '31–60 días', 'Vencida'],
      ['R-12', 'María José Peña', '52123456', '2026-03-31', '', 10000, 0, 10000, 0, 10000, 0, 'Al día', 'Al día'],
      ['R-13', 'María José Peña', '52123456', '2026-03-03', '2026-03-01', 8000, 0, 8000, 8000, 0, 30, '1–30 días', 'Pagada'],
    ]);
  });

  it('lists the period\'s payments, a voided one as "ANULADO" with its void', () => {
    expect(payments.rows).toEqual([
      [
        'Recibo', 'Fecha', 'Cliente', 'Documento cliente', 'Sucursal', 'Medio de pago', 'Valor abonado', 'Saldo posterior',
        'Facturas aplicadas', 'Nota', 'Estado', 'Fecha anulación', 'Motivo anulación',
      ],
      [
        'RC-1', '10/03/26, 10:00 a. m.', 'María José Peña', '52123456', 'Centro', 'Efectivo', 30000, 125000,
        'R-10: 20000 · R-11: 10000', 'Abono parcial', 'Vigente', '', '',
      ],
      [
        'pay-2', '12/03/26, 10:00 a. m.', 'María José Peña', '', 'Centro', 'Nequi', 5000, 0, '', '', 'ANULADO',
        '13/03/26, 10:00 a. m.', 'Error de digitación',
      ],
    ]);
  });

  it('describes the payment behaviour of every customer, named after their first receivable', () => {
    expect(behavior.columns).toEqual([24, 18, 18, 18, 18, 20]);
    expect(behavior.rows).toEqual([
      ['Cliente', 'Pagos', 'Total pagado', 'Antes de tiempo', 'A tiempo', 'Tarde', 'Promedio días vs vencimiento', 'Comportamiento'],
      ['María José Peña', 3, 38000, 2, 1, 0, -4.5, 'Paga antes'],
      ['Distribuciones Andinas', 1, 1000, 0, 0, 1, 12, 'Paga tarde'],
      ['c9', 0, 0, 0, 0, 0, 0, 'Sin historial'],
    ]);
  });
});

it('reads a portfolio without payments or behaviours as empty', () => {
  const sheets = buildPortfolioWorkbook({
    portfolio: { receivables: fixturePortfolio.receivables },
    from: portfolioFrom,
    to: portfolioTo,
  });
  expect(sheets.map((sheet) => [sheet.name, sheet.rows.length])).toEqual([
    ['Resumen', 15],
    ['Cartera', 5],
    ['Abonos', 1],
    ['Comportamiento', 1],
  ]);
  expect(sheets[0].rows[10]).toEqual(['Abonos recibidos en el periodo', 0, '0 recibos vigentes']);
});
