// @vitest-environment node
import type { WorkbookCell, WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { cancelledSale, electronicReturn, electronicSale, fixtureSales, manualReturn, remittanceSale } from './reportFixtures.testing';
import { buildSalesReportWorkbook } from './salesReportWorkbook';

const period = { from: '2026-03-01', to: '2026-03-31' };
const sheetNames = ['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos'];
const costHeaders = ['Costo', 'Utilidad bruta', 'Margen bruto', 'Utilidad', 'Costo reintegrado', 'Impacto utilidad', 'Costo línea'];

function sheetNamed(sheets: WorkbookSheet[], name: string): WorkbookSheet {
  const sheet = sheets.find((candidate) => candidate.name === name);
  if (!sheet) throw new Error(`no sheet ${name}`);
  return sheet;
}

/** The summary table: its header and its summary rows, without the title block and the closing note. */
function summaryTable(sheets: WorkbookSheet[]) {
  return sheetNamed(sheets, 'Resumen').rows.slice(4, -2);
}

const summaryHeader = [
  'Tipo de documento',
  'Tickets generados',
  'Unidades vendidas',
  'Venta bruta',
  'Descuentos',
  'IVA ventas',
  'Ventas antes de devoluciones',
  'Devoluciones',
  'IVA devuelto',
  'Ventas netas',
  'Costo',
  'Utilidad bruta',
  'Margen bruto',
  'Ticket promedio',
];

describe('the sales workbook of three sales (one cancelled) and one return', () => {
  const sheets = buildSalesReportWorkbook({ ...period, sales: fixtureSales, returns: [electronicReturn] });

  it('has its five sheets in order and a summary that leaves the cancelled sale out', () => {
    expect(sheets.map((sheet) => sheet.name)).toEqual(sheetNames);
    const summary = sheetNamed(sheets, 'Resumen');
    expect(summary.columns).toEqual([25, 18, 18, 18, 18, 16, 22, 18, 18, 18, 18, 18, 14, 18]);
    expect(summary.rows).toEqual([
      ['Reporte de ventas'],
      ['Desde 2026-03-01'],
      ['Hasta 2026-03-31'],
      [],
      summaryHeader,
      // label, tickets, units, gross, discounts, VAT, before returns, returns, VAT returned, net, cost, profit, margin, average
      ['Remisiones', 1, 3.5, 26000, 1000, 0, 25000, 0, 0, 25000, 15000, 10000, '40%', 25000],
      ['Facturas electrónicas', 1, 1, 119000, 11900, 17100, 107100, 35700, 5700, 71400, 40000, 20000, '33%', 107100],
      ['Total', 2, 4.5, 145000, 12900, 17100, 132100, 35700, 5700, 96400, 55000, 30000, '35%', 66050],
      [],
      [
        'Lectura contable',
        'Las devoluciones restan ventas e IVA y reversan el costo. Utilidad bruta no descuenta gastos operativos. Margen sobre ventas netas sin IVA; no aplica si esa base no es positiva. Tickets y unidades corresponden a ventas únicas antes de devoluciones.',
      ],
    ]);
  });

  it('lists every remittance, the cancelled one marked before its notes', () => {
    const remittances = sheetNamed(sheets, 'Remisiones');
    expect(remittances.columns).toEqual([17, 20, 22, 18, 20, 18, 18, 20, 14, 16, 16, 16, 16, 16]);
    expect(remittances.rows).toEqual([
      [
        'Documento', 'Fecha', 'Cliente', 'Documento cliente', 'Sucursal', 'Bodega', 'Vendedor', 'Lista de precios', 'Unidades',
        'Venta bruta', 'Descuentos', 'Subtotal', 'IVA', 'Total', 'Costo', 'Utilidad', 'Medios de pago', 'Observaciones',
      ],
      [
        'R-1', '5/03/26, 10:00 a. m.', 'Ferretería El Tornillo', '900123456', 'Centro', 'Bodega principal', 'Ana', 'Detal', 3.5,
        26000, 1000, 25000, 0, 25000, 15000, 10000, 'Efectivo: 20000 · Nequi: 5000', 'Entrega en mostrador',
      ],
      [
        'R-2', '20/03/26, 4:00 p. m.', 'Ferretería El Tornillo', '900123456', 'Centro', 'Bodega principal', 'Ana', 'Detal', 4,
        20000, 0, 20000, 0, 20000, 8000, 12000, 'Efectivo', 'ANULADA · excluida de totales. Cliente desistió',
      ],
    ]);
    // Without a payments list the sale's own method stands in.
    expect(sheetNamed(sheets, 'Facturas electrónicas').rows[1]).toEqual([
      'FE-1', '5/03/26, 8:15 p. m.', 'Ferretería El Tornillo', '900123456', 'Centro', 'Bodega principal', 'Ana', 'Detal', 1,
      119000, 11900, 90000, 17100, 107100, 60000, 30000, 'Tarjeta', '',
    ]);
  });

  it('lists each returned line with its credit note and the profit it gives back', () => {
    expect(sheetNamed(sheets, 'Devoluciones').rows).toEqual([
      [
        'Nota crédito', 'Fecha', 'Factura original', 'Tipo original', 'Cliente', 'Documento cliente', 'Sucursal', 'Bodega', 'Motivo',
        'Producto', 'Referencia', 'Cantidad devuelta', 'Valor unitario', 'IVA devuelto', 'Total devuelto', 'Costo reintegrado',
        'Impacto utilidad', 'Responsable', 'Observaciones',
      ],
      [
        'NC-1', '31/03/26, 11:30 p. m.', 'FE-1', 'Factura electrónica', 'Ferretería El Tornillo', '900123456', 'Centro',
        'Bodega principal', 'Producto defectuoso', 'Taladro', 'REF-TAL', 1, 35700, 5700, 35700, 20000, -10000, 'Carlos',
        'Motor no arranca',
      ],
    ]);
  });

  it('lists the products of the sales that count, with both discounts in one cell', () => {
    const sold = sheetNamed(sheets, 'Productos vendidos');
    expect(sold.columns).toEqual([17, 22, 18, 16, 24, 16, 14, 14, 16, 16, 16, 16]);
    expect(sold.rows).toEqual([
      ['Documento', 'Tipo', 'Fecha', 'Referencia', 'Producto', 'Código de barras', 'Cantidad', 'Precio unitario', 'Descuento', 'IVA', 'Total línea', 'Costo línea'],
      ['R-1', 'Remisión', '5/03/26, 10:00 a. m.', 'REF-MAR', 'Martillo', '7701234567890', 2, 10000, 1000, 0, 19000, 12000],
      ['R-1', 'Remisión', '5/03/26, 10:00 a. m.', 'REF-CIN', 'Cinta', '7701234567890', 1.5, 4000, 0, 0, 6000, 3000],
      ['FE-1', 'Factura electrónica', '5/03/26, 8:15 p. m.', 'REF-TAL', 'Taladro', '7701234567890', 1, 119000, 11900, 17100, 107100, 60000],
    ]);
  });
});

describe('hidden costs', () => {
  const visible = buildSalesReportWorkbook({ ...period, sales: fixtureSales, returns: [electronicReturn, manualReturn] });
  const hiddenSales = fixtureSales.map((sale) => (sale === electronicSale ? { ...sale, costsVisible: false } : sale));

  it.each([
    ['the input hides them', buildSalesReportWorkbook({ ...period, costsVisible: false, sales: fixtureSales, returns: [electronicReturn, manualReturn] })],
    ['one sale hides them and the input does not say', buildSalesReportWorkbook({ ...period, sales: hiddenSales, returns: [electronicReturn, manualReturn] })],
  ])('drop the same columns from widths, header and every row when %s', (_, hidden) => {
    expect(hidden.map((sheet) => sheet.name)).toEqual(sheetNames);
    hidden.forEach((sheet, index) => {
      const shown = visible[index];
      const table = (rows: WorkbookSheet['rows']) => (sheet.name === 'Resumen' ? rows.slice(4, -2) : rows);
      const header = table(shown.rows)[0];
      const costAt = header.flatMap((cell, at) => (costHeaders.includes(String(cell)) ? [at] : []));
      const without = (cells: readonly (WorkbookCell | number | undefined)[]) => cells.filter((_, at) => !costAt.includes(at));

      expect(costAt.length).toBeGreaterThan(0);
      expect(table(sheet.rows)).toEqual(table(shown.rows).map(without));
      expect(sheet.columns).toEqual(without(shown.columns ?? []));
      for (const row of table(sheet.rows)) expect(row).toHaveLength(header.length - costAt.length);
    });
  });

  it('still shows costs when the input says so, whatever the sales say', () => {
    const sheets = buildSalesReportWorkbook({ ...period, costsVisible: true, sales: hiddenSales });
    expect(summaryTable(sheets)[0]).toEqual(summaryHeader);
  });
});

describe('edge cases of the summary', () => {
  it('without returns has no row for unrelated returns and a returns sheet with its header only', () => {
    const sheets = buildSalesReportWorkbook({ ...period, sales: fixtureSales });
    expect(summaryTable(sheets).map((row) => row[0])).toEqual(['Tipo de documento', 'Remisiones', 'Facturas electrónicas', 'Total']);
    expect(summaryTable(sheets)[2]).toEqual(['Facturas electrónicas', 1, 1, 119000, 11900, 17100, 107100, 0, 0, 107100, 60000, 30000, '33%', 107100]);
    expect(sheetNamed(sheets, 'Devoluciones').rows).toHaveLength(1);
  });

  it('with only a return without an original sale reads "No aplica" for every margin', () => {
    const sheets = buildSalesReportWorkbook({ ...period, sales: [], returns: [manualReturn] });
    expect(summaryTable(sheets).slice(1)).toEqual([
      ['Remisiones', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'No aplica', 0],
      ['Facturas electrónicas', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'No aplica', 0],
      ['Devoluciones sin factura relacionada', 0, 0, 0, 0, 0, 0, 35700, 5700, -35700, -20000, -10000, 'No aplica', 0],
      ['Total', 0, 0, 0, 0, 0, 0, 35700, 5700, -35700, -20000, -10000, 'No aplica', 0],
    ]);
    // A manual return has no original invoice and an unknown reason leaves its cell empty.
    expect(sheetNamed(sheets, 'Devoluciones').rows[1].slice(0, 9)).toEqual([
      'NC-2', '31/03/26, 11:30 p. m.', '', 'Sin factura relacionada', 'Ferretería El Tornillo', '900123456', 'Centro', 'Bodega principal', '',
    ]);
    expect(sheetNamed(sheets, 'Devoluciones').rows[1].at(-1)).toBe('');
  });

  it('counts a cost the server left out as 0, so no cell is NaN', () => {
    const withoutCosts = { ...remittanceSale, costCop: undefined, profitCop: undefined };
    const sheets = buildSalesReportWorkbook({ ...period, costsVisible: true, sales: [withoutCosts, cancelledSale] });
    const total = summaryTable(sheets).at(-1)!;
    expect(total).toEqual(['Total', 1, 3.5, 26000, 1000, 0, 25000, 0, 0, 25000, 0, 0, '0%', 25000]);
    for (const sheet of sheets) for (const row of sheet.rows) for (const cell of row) expect(Number.isNaN(cell)).toBe(false);
  });
});
