import { describe, expect, it, vi } from 'vitest';
import { downloadXlsxWorkbook } from '../../../../core/spreadsheet/xlsxWriter';
import { order, route } from '../../logic/deliveryFixtures.testing';
import { exportRoutesWorkbook, routesWorkbookBaseName, routesWorkbookSheet } from './routesWorkbook';

vi.mock('../../../../core/spreadsheet/xlsxWriter', () => ({ downloadXlsxWorkbook: vi.fn() }));

const packed = order({
  id: 'o1',
  number: 'PED-0001',
  status: 'invoiced',
  customerName: 'Ana Ríos',
  customerPhone: '3001234567',
  address: 'Calle 10 # 4-20',
  city: 'Medellín',
  lines: [
    { lineId: 'l1', productId: 'p1', productName: 'Arroz', quantity: 2, priceListId: 'pl', unitPriceCop: 1000, discountPercent: 0 },
    { lineId: 'l2', productId: 'p2', productName: 'Café', quantity: 0.1 + 0.2, priceListId: 'pl', unitPriceCop: 1000, discountPercent: 0 },
  ],
  packages: [
    { number: 1, contents: [{ lineId: 'l1', quantity: 2 }] },
    { number: 2, contents: [{ lineId: 'l2', quantity: 0.3 }] },
  ],
});

const dispatched = route({
  id: 'r1',
  number: 'RUT-0002',
  date: '2026-12-16',
  driver: 'Luis',
  status: 'dispatched',
  createdAt: '2026-12-16T13:00:00.000Z',
  // Out of position order: rows follow the positions.
  stops: [
    { id: 's2', orderId: 'gone', position: 2, outcome: 'pending' },
    { id: 's1', orderId: 'o1', position: 1, outcome: 'delivered', novelty: 'Portería' },
  ],
});
const empty = route({ id: 'r2', number: 'RUT-0001', date: '2026-12-15', driver: 'Marta', status: 'draft', createdAt: 'a', stops: [] });

describe('the routes workbook', () => {
  const sheet = routesWorkbookSheet([dispatched, empty], [packed]);

  it('is the sheet "Rutas" with its widths and header', () => {
    expect(sheet.name).toBe('Rutas');
    expect(sheet.columns).toEqual([18, 14, 24, 18, 12, 18, 28, 30, 20, 18, 36, 12, 18, 24]);
    expect(sheet.rows[0]).toEqual([
      'Ruta', 'Fecha', 'Nombre de ruta', 'Estado de ruta', 'Parada', 'Pedido', 'Cliente', 'Dirección',
      'Ciudad', 'Teléfono', 'Productos y cantidades', 'Paquetes', 'Estado de entrega', 'Novedad',
    ]);
  });

  it.each([
    [
      'a stop with its order',
      1,
      ['RUT-0002', '2026-12-16', 'Luis', 'En camino', 1, 'PED-0001', 'Ana Ríos', 'Calle 10 # 4-20', 'Medellín', '3001234567',
        'Arroz × 2; Café × 0.3', 2, 'Entregado', 'Portería'],
    ],
    ['a stop whose order is missing', 2, ['RUT-0002', '2026-12-16', 'Luis', 'En camino', 2, '', '', '', '', '', '', 0, 'Pendiente', '']],
    ['a route without stops', 3, ['RUT-0001', '2026-12-15', 'Marta', 'Por salir', '', '', '', '', '', '', '', 0, '', '']],
  ])('writes %s as one row of fourteen cells', (_case, index, row) => {
    expect(sheet.rows[index]).toEqual(row);
  });

  it('holds nothing beyond those rows', () => {
    expect(sheet.rows).toHaveLength(4);
  });
});

describe('the workbook base name', () => {
  it.each([
    ['', '', 'rutas-todas-todas'],
    ['2026-12-01', '', 'rutas-2026-12-01-todas'],
    ['', '2026-12-31', 'rutas-todas-2026-12-31'],
    ['2026-12-01', '2026-12-31', 'rutas-2026-12-01-2026-12-31'],
  ])('from "%s" to "%s" is %s', (from, to, name) => expect(routesWorkbookBaseName({ from, to })).toBe(name));
});

describe('exporting the period', () => {
  it('hands one sheet "Rutas" of every given route to the workbook writer under the period\'s name', () => {
    exportRoutesWorkbook([dispatched, empty], [packed], { from: '2026-12-01', to: '' });
    expect(downloadXlsxWorkbook).toHaveBeenCalledWith('rutas-2026-12-01-todas', [routesWorkbookSheet([dispatched, empty], [packed])]);
  });
});
