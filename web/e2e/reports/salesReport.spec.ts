import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { read, utils } from 'xlsx';
import { keepPagesAsPrinted, printTicketToPdf } from '../support/printedPdf';
import { SalePage } from '../support/salePage';
import { expect, openSignedIn, test } from '../support/signedIn';
import { shopScreens } from '../support/shopScreens';
import { demoOwner, demoTenantId, otherTenant, standin } from '../support/standin';
import { SalesReportPage } from './salesReportPage';
import { daysAgo, heldSalesHistory, reportAnswer, resetToKnownRecords, type HeldReportSale } from './salesReportStandin';
import { scratchFolder } from '../support/scratchFolder';

// The sales report of the demo owner against the stand-in: the seeded history of today, and a
// past period of known records (see resetToKnownRecords) whose figures are worked out here.

const folder = scratchFolder('tendral-sales-report-');

const units = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });

test("opens on today's seeded sales with best sellers and the stock alerts", async ({ page, signedIn }) => {
  await standin.reset();
  const today = daysAgo(0);
  const bogota = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' });
  // The generated history of today and the fixture's remittance of today (the first of the day).
  const { earlierSales } = (await standin.tenant(demoTenantId)) as unknown as { earlierSales: HeldReportSale[] };
  const todays = [...(await heldSalesHistory()).sales, ...earlierSales].filter((sale) => bogota.format(new Date(sale.soldAt)) === today && sale.status !== 'cancelled');
  const soldUnits = Math.round(todays.flatMap((sale) => sale.lines).reduce((sum, line) => sum + line.quantity, 0) * 1000) / 1000;
  expect(todays.length).toBeGreaterThan(1);

  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await expect(report.panel.getByText('Mostrando las ventas de hoy.')).toBeVisible();
  await expect(report.count).toHaveText(`${todays.length} tickets · ${units.format(soldUnits)} unidades`);
  await expect(report.kpi('Tickets generados')).toHaveText(String(todays.length));
  await expect(report.kpis).toHaveAttribute('data-costs-visible', 'true');
  // The newest sale of the seed is the cancelled one: first in the list, out of the figures.
  await expect(report.rows().first()).toContainText('ANULADA · excluida de totales');

  await expect(report.insights.getByText('Productos más vendidos')).toBeVisible();
  const alerts = report.insights.locator('li[data-status]');
  await expect(alerts.first()).toHaveAttribute('data-status', 'out');
  await expect(alerts.first()).toContainText('Linterna LED');
  await expect(alerts.first()).toContainText('Agotado');
  await expect(report.insights.getByText(/producto agotado · \d+ por debajo del stock mínimo/)).toBeVisible();
  await expect(report.panel.getByText('Próximos a vencer: no disponible.', { exact: false })).toBeVisible();
});

test('a past period of known records shows its cards, count and list, and every filter and the search narrow them', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await report.choosePeriod(daysAgo(6), daysAgo(1));

  // Sales 18,000 (REM-000101) + 10,000 with 476 of VAT (FE-000045); returns 3,333 with 159 of
  // VAT, 5,000 and 6,900 that put back 21,600 at cost; the cancelled REM-000102 counts nothing.
  await report.expectKpis({
    'Ventas netas': '$ 12.767',
    Costo: '$ 33.400',
    'Utilidad bruta': '$ -20.950',
    'Margen bruto': '-168%',
    'Tickets generados': '2',
    'Ticket promedio': '$ 14.000',
    'Unidades vendidas': '5',
  });
  await expect(report.kpis.locator('[data-kpi="Utilidad bruta"]')).toHaveAttribute('data-tone', 'loss');
  await expect(report.count).toHaveText('2 tickets · 5 unidades');
  const everything = ['NC-000201', 'REM-000102', 'NC-000202', 'FE-000045', 'NC-000203', 'REM-000101'];
  await expect.poll(() => report.documents()).toEqual(everything);
  await expect(report.row('REM-000102')).toContainText('ANULADA · excluida de totales');
  await expect(report.row('NC-000202')).toContainText('Devolución · R-000101');
  await expect(report.row('NC-000203')).toContainText('Devolución · sin factura relacionada');
  await expect(report.row('NC-000201')).toContainText('$ -3.333');

  const cases: { name: string; apply: () => Promise<void>; undo: () => Promise<void>; rows: string[]; net: string }[] = [
    { name: 'branch', apply: () => report.filter('Sucursal', 'Sede Chapinero'), undo: () => report.filter('Sucursal', 'Todas'), rows: ['NC-000201', 'FE-000045', 'NC-000203'], net: '$ -233' },
    // Returns of a type go with their original sale's type; the manual one has none.
    { name: 'type', apply: () => report.filter('Tipo', 'Remisión'), undo: () => report.filter('Tipo', 'Todos'), rows: ['REM-000102', 'NC-000202', 'REM-000101'], net: '$ 13.000' },
    { name: 'price list', apply: () => report.filter('Lista de precios', 'General'), undo: () => report.filter('Lista de precios', 'Todas'), rows: ['NC-000201', 'REM-000102', 'FE-000045', 'REM-000101'], net: '$ 24.667' },
    // Sales go by the operator's id, returns by the operator's name.
    { name: 'operator', apply: () => report.filter('Operador', 'Camila Rojas'), undo: () => report.filter('Operador', 'Todos'), rows: ['NC-000201', 'REM-000102', 'FE-000045', 'NC-000203', 'REM-000101'], net: '$ 17.767' },
    { name: 'search', apply: () => report.search.fill('  LUCÍA '), undo: () => report.search.fill(''), rows: ['NC-000201', 'NC-000202', 'FE-000045'], net: '$ 1.667' },
    { name: 'search of a credit note', apply: () => report.search.fill('nc-000203'), undo: () => report.search.fill(''), rows: ['NC-000203'], net: '$ -6.900' },
  ];
  for (const { name, apply, undo, rows, net } of cases) {
    await apply();
    await expect.poll(() => report.documents(), { message: name }).toEqual(rows);
    await expect(report.kpi('Ventas netas'), name).toHaveText(net);
    await undo();
    await expect.poll(() => report.documents(), { message: `${name} undone` }).toEqual(everything);
  }

  await report.filter('Lista de precios', 'Mayorista');
  await expect(report.list.getByText('Aún no hay ventas ni devoluciones en este periodo')).toBeVisible();
  await expect(report.downloadButton()).toBeDisabled();
});

test('the workbook of the period has the five sheets and its Total row says what the cards say', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  const [from, to] = [daysAgo(6), daysAgo(1)];
  await report.choosePeriod(from, to);
  await expect(report.kpi('Ventas netas')).toHaveText('$ 12.767');

  const download = await report.download();
  expect(download.suggestedFilename()).toBe(`reporte-ventas-${from}-${to}.xlsx`);
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos']);
  const rows = utils.sheet_to_json<unknown[]>(book.Sheets.Resumen!, { header: 1 });
  const header = rows.find((row) => row[0] === 'Tipo de documento')!;
  const total = rows.find((row) => row[0] === 'Total')!;
  const cell = (name: string) => total[header.indexOf(name)];
  const pesos = async (label: Parameters<SalesReportPage['kpi']>[0]) => Number((await report.kpi(label).innerText()).replace(/[$.\s]/g, ''));
  expect(cell('Ventas netas')).toBe(await pesos('Ventas netas'));
  expect(cell('Costo')).toBe(await pesos('Costo'));
  expect(cell('Utilidad bruta')).toBe(await pesos('Utilidad bruta'));
  expect(cell('Margen bruto')).toBe(await report.kpi('Margen bruto').innerText());
  expect(cell('Tickets generados')).toBe(await pesos('Tickets generados'));
  expect(cell('Ticket promedio')).toBe(await pesos('Ticket promedio'));
  expect(cell('Unidades vendidas')).toBe(await pesos('Unidades vendidas'));
  const returnNotes = utils.sheet_to_json<unknown[]>(book.Sheets.Devoluciones!, { header: 1 }).slice(1).map((row) => row[0]);
  expect(returnNotes.toSorted()).toEqual(['NC-000201', 'NC-000202', 'NC-000203']);
});

test('a cancelled sale opens with its notice, and a remittance reprints as one ticket page', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  await keepPagesAsPrinted(page);
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await report.choosePeriod(daysAgo(6), daysAgo(1));

  const cancelled = await report.openSale('REM-000102');
  await expect(cancelled.getByText('Venta anulada')).toBeVisible();
  await expect(cancelled.getByRole('status')).toHaveText('ANULADA · Este documento se conserva como historial; no es una venta vigente.');
  await cancelled.getByRole('button', { name: 'Cerrar', exact: true }).click();
  await expect(cancelled).toBeHidden();

  const detail = await report.openSale('REM-000101');
  await expect(detail.getByText('Venta registrada')).toBeVisible();
  await expect(detail).toContainText('Marta Salazar');
  await detail.getByRole('button', { name: 'Ver e imprimir remisión' }).click();
  await page.getByRole('button', { name: 'Imprimir ticket' }).click();
  expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);
  // The billing profile prints tickets by default: one page 80 mm wide.
  const pdf = await printTicketToPdf(page, join(folder(), 'remision.pdf'));
  expect(pdf.text).toContain('REM-000101');
  // Escape closes the document and brings the detail back.
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog', { name: 'REM-000101' })).toBeVisible();
});

test('an answer holding a record of another tenant shows nothing of it', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  const answer = await reportAnswer({ from: daysAgo(0), to: daysAgo(0) });
  const [sample] = (await reportAnswer({ from: daysAgo(6), to: daysAgo(1) })).sales as Record<string, unknown>[];
  const foreign = { ...sample, id: 'foreign-sale', number: 'REM-999', tenantId: otherTenant.id };
  await standin.inject({ path: '/v1/reports/sales', status: 200, body: { ...answer, sales: [foreign] } });
  await signedIn(demoOwner);
  const report = new SalesReportPage(page);
  await SalesReportPage.navigation(page).getByRole('button', { name: 'Reporte de ventas', exact: true }).click();
  await expect(report.list.getByRole('alert')).toHaveText('No pudimos verificar los datos de este negocio.');
  await expect(report.rows()).toHaveCount(0);
  await expect(report.count).toHaveText('Reporte no disponible');
  await expect(report.panel.getByText('REM-999')).toHaveCount(0);
  await expect(report.downloadButton()).toBeDisabled();
});

test('returns that could not be read mark the net figures and block the download', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  const answer = await reportAnswer({ from: daysAgo(0), to: daysAgo(0) });
  const sales = (await reportAnswer({ from: daysAgo(6), to: daysAgo(1) })).sales;
  await standin.inject({ path: '/v1/reports/sales', status: 200, body: { ...answer, sales, returns: [], returnsAvailable: false } });
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await expect(report.panel.getByRole('status').filter({ hasText: 'las devoluciones no están disponibles' })).toHaveText(
    'Las ventas cargaron, pero las devoluciones no están disponibles. Los indicadores netos no se pueden confirmar. Actualiza el reporte para reintentar.',
  );
  await report.expectKpis({ 'Ventas netas': 'No disponible', Costo: 'No disponible', 'Margen bruto': 'No disponible', 'Tickets generados': '2', 'Ticket promedio': '$ 14.000' });
  await expect(report.downloadButton()).toBeDisabled();
  // The next read has its returns again.
  await report.panel.getByRole('button', { name: 'Actualizar reporte' }).click();
  await report.waitUntilLoaded();
  await expect(report.downloadButton()).toBeDisabled();
  await expect(report.kpi('Ventas netas')).not.toHaveText('No disponible');
});

test('an inventory that failed to load says why and loads again on "Reintentar inventario"', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  await standin.inject({ path: '/v1/reports/sales/inventory', status: 503, body: { error: { message: 'Inventario en mantenimiento.' } } });
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await report.choosePeriod(daysAgo(6), daysAgo(1));
  await expect(report.insights.getByRole('status')).toContainText('Inventario actual no disponible: Inventario en mantenimiento.');
  const camiseta = report.insights.locator('tr[data-product-id="product-camiseta"]');
  await expect(camiseta).toContainText('No disponible');
  await report.insights.getByRole('button', { name: 'Reintentar inventario' }).click();
  await expect(report.insights.getByRole('status')).toContainText('Próximos a vencer: no disponible.');
  await expect(camiseta).toContainText('25');
});

test('a sale made on the sale screen shows in the open report without reloading the page', async ({ page, signedIn }) => {
  await resetToKnownRecords();
  await signedIn(demoOwner);
  const report = await SalesReportPage.open(page);
  await expect(report.count).toHaveText('0 tickets · 0 unidades');

  // The sale screen in a second window of the same browser, which announces the sale to the first.
  const seller = await page.context().newPage();
  // The hosted session and the launch's unlock flag live in each window's session storage.
  await openSignedIn(seller, demoOwner);
  const sale = new SalePage(seller);
  await sale.waitUntilReady();
  await sale.passGate();
  await sale.scan('7700000000750');
  await sale.openValidation();
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();

  await expect(report.count).toHaveText('1 ticket · 1 unidad');
  await expect(report.row('REM-1')).toContainText('$ 8.900');
  expect((await standin.tenant(demoTenantId)).sales.map((held) => held.number)).toEqual(['REM-1']);
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} every date and status of the list shows whole`, async ({ page, signedIn }) => {
    await standin.reset();
    await page.setViewportSize(screen);
    await signedIn(demoOwner);
    const report = await SalesReportPage.open(page);
    const table = report.list.getByRole('table');
    await expect(table.getByText('ANULADA · excluida de totales').first()).toBeVisible();
    // Texts cut by their cell, as "Fecha" or a status line behind an ellipsis.
    const cut = await table.evaluate((element) =>
      Array.from(element.querySelectorAll('tbody td, tbody td small'))
        .filter((cell) => cell.scrollWidth > cell.clientWidth + 1)
        .map((cell) => cell.textContent),
    );
    expect(cut).toEqual([]);
    // Below a laptop's width the owner's nine columns may scroll inside their box.
    if (screen.width >= 1366) expect(await table.locator('xpath=..').evaluate((box) => box.scrollWidth - box.clientWidth)).toBeLessThanOrEqual(0);
  });
}
