import { render, screen, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { builtInBrandTheme } from '../../../../core/theme/builtInBrand';
import { order, route } from '../../logic/deliveryFixtures.testing';
import type { DeliveryOrder } from '../../records/deliveryOrder';
import { RouteSheet } from './RouteSheet';

const paid: DeliveryOrder = {
  ...order({ id: 'o-paid' }),
  customerName: 'Andrés Mejía',
  address: 'Calle 10 # 5-20',
  city: 'Medellín',
  lines: [
    { lineId: 'line-cafe', productId: 'cafe', productName: 'Café molido 500 g', quantity: 3, priceListId: 'general', unitPriceCop: 21_000, discountPercent: 0 },
    { lineId: 'line-gaseosa', productId: 'gaseosa', productName: 'Gaseosa 400 ml', quantity: 2, priceListId: 'general', unitPriceCop: 2_800, discountPercent: 0 },
  ],
  packages: [
    { number: 1, contents: [{ lineId: 'line-cafe', quantity: 2 }, { lineId: 'line-gaseosa', quantity: 2 }] },
    { number: 2, contents: [{ lineId: 'line-cafe', quantity: 1 }] },
  ],
  number: 'PED-1',
  status: 'invoiced',
  saleNumber: 'REM-0007',
  saleTotalCop: 67_600,
  notes: 'Tocar el timbre',
  settlement: { kind: 'paid', balanceCop: 0 },
};
const unsettled = order({ id: 'o-open', number: 'PED-2', customerName: 'Luz Páez', customerPhone: '', status: 'invoiced', city: undefined });

const sheetRoute = route({
  id: 'r1',
  number: 'RUT-0003',
  date: '2026-12-16',
  driver: 'Luis Gómez',
  status: 'dispatched',
  createdAt: 'a',
  stops: [
    { id: 's3', orderId: 'o-missing', position: 3, outcome: 'pending' },
    { id: 's2', orderId: 'o-open', position: 2, outcome: 'not_delivered', novelty: 'Nadie en casa' },
    { id: 's1', orderId: 'o-paid', position: 1, outcome: 'delivered' },
  ],
});

function renderSheet(logoUrl: string | null = null) {
  const ordersById = new Map([paid, unsettled].map((o) => [o.id, o]));
  return render(<RouteSheet route={sheetRoute} ordersById={ordersById} brandName="Tienda Aurora" branding={{ ...builtInBrandTheme, logoUrl }} />);
}

function cellTexts(row: HTMLElement): string[] {
  return within(row).getAllByRole('cell').map((cell) => cell.textContent ?? '');
}

describe('the route sheet', () => {
  it('heads the sheet with the brand, the route and the totals of its stops', () => {
    renderSheet();
    const sheet = screen.getByLabelText('Hoja de ruta RUT-0003').textContent;
    expect(sheet).toContain('Tienda Aurora');
    expect(sheet).toContain('Tu negocio en movimiento');
    expect(screen.getByRole('heading').textContent).toBe('Hoja de ruta RUT-0003');
    // Three stops; the missing order counts no packages, the prepared one its two.
    expect(sheet).toContain('3 paradas');
    expect(sheet).toContain('2 paquetes');
    expect(sheet).toContain('Sigue esta lista y marca cada entrega.');
    screen.getByRole('table', { name: 'Entregas de RUT-0003: clientes, paquetes, cobro y novedades' });
  });

  it('writes one row per stop with an order, in position order', () => {
    renderSheet();
    const [header, ...rows] = screen.getAllByRole('row');
    expect(within(header).getAllByRole('columnheader').map((cell) => cell.textContent)).toEqual([
      '#', 'Cliente', 'Dirección / Ciudad / Teléfono', 'PaquetesContenido', 'Cobro', 'Total', 'Estado', 'Novedad',
    ]);
    expect(rows).toHaveLength(2);
    expect(cellTexts(rows[0])).toEqual([
      '1',
      'Andrés MejíaPED-1REM-0007',
      'Calle 10 # 5-20MedellínTel. 3001234567',
      '2Café molido 500 g × 3Gaseosa 400 ml × 2',
      'PagadoNo cobrar',
      '$\u00a067.600',
      '✓EntregadoNo entregado',
      'Indicaciones: Tocar el timbre',
    ]);
    expect(cellTexts(rows[1])).toEqual([
      '2',
      'Luz PáezPED-2Sin factura',
      'Calle 10 # 4-20Tel. No registrado',
      '0',
      'Sin verificarActualiza antes de salir.',
      '$\u00a00',
      'Entregado✓No entregado',
      'Nadie en casa',
    ]);
  });

  it.each([
    ['with a logo address', 'https://cdn.test/logo.png', 1],
    ['without one', null, 0],
  ])('shows the tenant logo only %s', (_case, logoUrl, count) => {
    const { container } = renderSheet(logoUrl);
    expect(container.querySelectorAll('img')).toHaveLength(count);
  });

  it('prints on the printer\'s own page: its document asks no letter page', () => {
    renderSheet();
    expect(screen.getByLabelText('Hoja de ruta RUT-0003').getAttribute('data-format')).toBe('label');
  });
});
