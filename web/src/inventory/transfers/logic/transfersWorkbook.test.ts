// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { buildTransfersWorkbook } from './transfersWorkbook';

const transfer = {
  id: 't7',
  number: 7,
  created_at: '2026-03-06T04:30:00.000Z',
  origin_name: 'Bodega principal',
  destination_name: 'Bodega auxiliar',
  note: null,
  created_by: null,
  lines: [
    { productId: 'a', productName: 'Arroz', quantity: 0.1, originBefore: 1, originAfter: 0.9, destinationBefore: 0, destinationAfter: 0.1 },
    { productId: 'b', productName: 'Café', quantity: 0.2, originBefore: 3, originAfter: 2.8, destinationBefore: 1, destinationAfter: 1.2 },
  ],
};

describe('buildTransfersWorkbook', () => {
  it('writes the summary, one row per transfer in the Bogota calendar and one per line', () => {
    const [summary, transfers, lines] = buildTransfersWorkbook([transfer], { search: 'arroz', dateFrom: '2026-03-05', dateTo: '' });
    expect(summary!.name).toBe('Resumen');
    expect(summary!.rows).toEqual([
      ['Reporte de traslados', 'Valor'],
      ['Desde', '2026-03-05'],
      ['Hasta', 'Sin límite'],
      ['Buscar movimiento', 'arroz'],
      ['Movimientos', 1],
      ['Unidades', 0.3],
      ['Alcance', 'Consulta filtrada sobre los últimos 500 traslados.'],
    ]);
    expect(transfers!.name).toBe('Traslados');
    expect(transfers!.rows[1]).toEqual(['TRS-000007', '05/03/2026', 'Bodega principal', 'Bodega auxiliar', 0.3, '', '']);
    expect(lines!.name).toBe('Productos');
    expect(lines!.rows.slice(1)).toEqual([
      ['TRS-000007', 'Arroz', 0.1, 1, 0.9, 0, 0.1],
      ['TRS-000007', 'Café', 0.2, 3, 2.8, 1, 1.2],
    ]);
  });
});
