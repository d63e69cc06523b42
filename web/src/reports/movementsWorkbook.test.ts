// @vitest-environment node
import { buildMovementsWorkbook } from './movementsWorkbook';
import { fixtureMovements } from './reportFixtures.testing';

const entries = fixtureMovements.filter((movement) => movement.kind === 'entry');
const exits = fixtureMovements.filter((movement) => movement.kind === 'exit');

describe('the movements workbook', () => {
  it('sums the entries and lists each line with its lot, invoice and note', () => {
    const [summary, detail] = buildMovementsWorkbook({ kind: 'entry', movements: entries, from: '2026-02-01', to: '2026-03-31' });
    expect(summary).toEqual({
      name: 'Resumen',
      columns: [28, 22, 22],
      rows: [
        ['Reporte de entradas'],
        ['Desde 2026-02-01'],
        ['Hasta 2026-03-31'],
        [],
        ['Indicador', 'Valor'],
        ['Movimientos', 2],
        ['Líneas', 3],
        ['Unidades', 10.3],
        ['Valor acumulado', 12100],
      ],
    });
    expect(detail.name).toBe('Detalle');
    expect(detail.columns).toEqual([16, 18, 18, 20, 18, 24, 16, 22, 16, 14, 16, 16, 16, 18]);
    expect(detail.rows).toEqual([
      [
        'Consecutivo', 'Tipo', 'Fecha efectiva', 'Fecha de registro', 'Bodega', 'Producto', 'Referencia', 'Código de barras',
        'Cantidad', 'Costo unitario', 'Total', 'Lote', 'Vencimiento', 'Factura / motivo', 'Nota',
      ],
      ['E-1', 'Entrada', '2026-03-15', '15/03/26, 9:05 a. m.', 'Bodega principal', 'Martillo', 'MAR-1', '7701', 10, 1000, 10000, 'L-5', '2027-01-31', 'FAC-77', 'Pedido semanal'],
      ['E-1', 'Entrada', '2026-03-15', '15/03/26, 9:05 a. m.', 'Bodega principal', 'Cinta', 'CIN-1', '7702', 0.2, 10000, 2000, '', '', 'FAC-77', 'Pedido semanal'],
      ['E-0', 'Entrada', '2026-02-28', '15/03/26, 9:05 a. m.', 'Bodega principal', 'Cinta', 'CIN-1', '7702', 0.1, 1000, 100, '', '', '', ''],
    ]);
  });

  it('with an open range and a movement that hides costs: "inicio", "hoy" and no cost columns', () => {
    const hiding = exits.map((movement, index) => (index === 1 ? { ...movement, costsVisible: false } : movement));
    const [summary, detail] = buildMovementsWorkbook({ kind: 'exit', movements: hiding, from: '', to: '' });
    expect(summary.rows).toEqual([
      ['Reporte de salidas'],
      ['Desde inicio'],
      ['Hasta hoy'],
      [],
      ['Indicador', 'Valor'],
      ['Movimientos', 2],
      ['Líneas', 2],
      ['Unidades', 0.3],
    ]);
    expect(detail.columns).toEqual([16, 18, 18, 20, 18, 24, 16, 22, 16, 16, 16, 18]);
    expect(detail.rows.slice(1)).toEqual([
      ['S-1', 'Salida', '2026-03-20', '15/03/26, 9:05 a. m.', 'Bodega principal', 'Cinta', 'CIN-1', '7702', 0.1, '', '', 'merma', ''],
      ['S-2', 'Salida', '2026-03-21', '15/03/26, 9:05 a. m.', 'Bodega principal', 'Cinta', 'CIN-1', '7702', 0.1, '', '', '', ''],
    ]);
    for (const row of detail.rows) expect(row).toHaveLength(13);
  });
});
