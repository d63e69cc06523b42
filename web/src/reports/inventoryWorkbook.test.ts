// @vitest-environment node
import { buildInventoryWorkbook } from './inventoryWorkbook';
import { fixtureGroups, fixtureMovements, fixturePriceLists, fixtureProducts } from './reportFixtures.testing';

const input = {
  products: fixtureProducts,
  groups: fixtureGroups,
  priceLists: fixturePriceLists,
  movements: fixtureMovements,
  from: '2026-03-01',
  to: '2026-03-31',
};

describe('the inventory workbook', () => {
  it('with costs: values the stock at cost and prices every product in every list', () => {
    const [summary, current, entries, exits] = buildInventoryWorkbook({ ...input, costsVisible: true });
    expect(summary.rows).toEqual([
      ['Inventario y movimientos'],
      ['Desde 2026-03-01'],
      ['Hasta 2026-03-31'],
      [],
      ['Indicador', 'Valor', 'Lectura'],
      ['Referencias actuales', 2, 'Catálogo vigente'],
      ['Unidades actuales', 2.7, 'Existencia vigente'],
      ['Valor actual al costo', 2567, 'Existencia × costo'],
      ['Entradas del periodo', 1, '10,2 unidades'],
      ['Valor entradas', 12000, 'Según costo del movimiento'],
      ['Salidas del periodo', 2, '0,3 unidades'],
      ['Valor salidas', 200, 'Según costo del movimiento'],
      [],
      ['Nota', 'La hoja Inventario actual es una fotografía al momento de descargar; el rango elegido aplica a las hojas de movimientos.'],
    ]);
    expect(current).toEqual({
      name: 'Inventario actual',
      rows: [
        ['Referencia', 'Producto', 'Grupo', 'Código de barras', 'IVA %', 'Costo unitario', 'Existencia actual', 'Valor al costo', 'Precio Detal', 'Precio Mayorista'],
        ['MAR-1', 'Martillo', 'Herramientas', '7701', 19, 1000, 2.5, 2500, 2000, 1800],
        // Stock valued at cost is rounded to whole pesos (0.2 × 333 = 66.6).
        ['CIN-1', 'Cinta', 'Sin grupo', '7702', 0, 333, 0.2, 67, 900, 900],
      ],
    });
    expect([entries.name, entries.rows.slice(1).map((row) => row[0])]).toEqual(['Entradas periodo', ['E-1', 'E-1']]);
    expect([exits.name, exits.rows.slice(1).map((row) => row[0])]).toEqual(['Salidas periodo', ['S-1', 'S-2']]);
  });

  it('without costs: no value rows, no cost columns', () => {
    const [summary, current, entries] = buildInventoryWorkbook({ ...input, costsVisible: undefined });
    expect(summary.rows.map((row) => row[0])).toEqual([
      'Inventario y movimientos', 'Desde 2026-03-01', 'Hasta 2026-03-31', undefined, 'Indicador', 'Referencias actuales',
      'Unidades actuales', 'Entradas del periodo', 'Salidas del periodo', undefined, 'Nota',
    ]);
    expect(current.rows[2]).toEqual(['CIN-1', 'Cinta', 'Sin grupo', '7702', 0, 0.2, 900, 900]);
    expect(entries.rows[0]).not.toContain('Costo unitario');
  });

  it.each([
    [true, 'Valor al costo'],
    [false, 'Existencia actual'],
  ])('with no price lists and costs visible %s ends its header at "%s"', (costsVisible, last) => {
    const current = buildInventoryWorkbook({ ...input, priceLists: [], costsVisible })[1];
    expect(current.rows[0].at(-1)).toBe(last);
    for (const row of current.rows) expect(row).toHaveLength(current.rows[0].length);
  });
});
