import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { read, utils } from 'xlsx';
import { expect, test } from '../support/signedIn';
import { demoUser, standin } from '../support/standin';
import { SalesReportPage } from './salesReportPage';
import { daysAgo, resetToKnownRecords } from './salesReportStandin';
import { scratchFolder } from '../support/scratchFolder';

// The demo operator (Camila Rojas) reads the report only with the "salesReports" switch on,
// and then sees no cost figure: no card, no column, no cost column in the workbook.

const folder = scratchFolder('tendral-sales-report-operator-');

const costHeaders = ['Costo', 'Utilidad bruta', 'Margen bruto', 'Costo línea', 'Utilidad', 'Costo reintegrado', 'Impacto utilidad'];

test('an operator with the switch on reads the period without any cost figure', async ({ page, signedIn }) => {
  await resetToKnownRecords({ salesReports: true });
  await signedIn(demoUser);
  const report = await SalesReportPage.open(page);
  await report.choosePeriod(daysAgo(6), daysAgo(1));

  await report.expectKpis({ 'Ventas netas': '$ 12.767', 'Tickets generados': '2', 'Ticket promedio': '$ 14.000', 'Unidades vendidas': '5' });
  await expect(report.kpis).toHaveAttribute('data-costs-visible', 'false');
  for (const label of ['Costo', 'Utilidad bruta', 'Margen bruto'] as const) await expect(report.kpis.locator(`[data-kpi="${label}"]`)).toHaveCount(0);
  await expect(report.columnHeaders()).toHaveText(['Documento', 'Fecha', 'Cliente', 'Sucursal', 'Operador', 'Lista', 'IVA', 'Total']);

  const download = await report.download();
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos']);
  for (const name of book.SheetNames) {
    const rows = utils.sheet_to_json<unknown[]>(book.Sheets[name]!, { header: 1 });
    const header = rows.find((row) => ['Tipo de documento', 'Documento', 'Nota crédito'].includes(String(row[0])))!;
    expect(header.filter((cell) => costHeaders.includes(String(cell))), name).toEqual([]);
  }
});

test('with the switch off the task is not offered', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoUser);
  const nav = SalesReportPage.navigation(page);
  await expect(nav.getByRole('button', { name: 'Nueva venta' })).toBeVisible();
  await expect(nav.getByRole('button', { name: 'Reporte de ventas' })).toHaveCount(0);
});
