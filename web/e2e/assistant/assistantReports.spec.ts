import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { read, utils, type WorkBook } from 'xlsx';
import { test as desktopTest } from '../support/desktopTest';
import { exposeDesktopBridge } from '../support/desktopDriver';
import { openOffline, unlockOffline } from '../support/offlineLaunch';
import { scratchFolder } from '../support/scratchFolder';
import { expect, test } from '../support/signedIn';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoOwner, demoTenant, demoTenantId, demoUser, callStandin, standin } from '../support/standin';
import { AssistantWidget, questionRequestCount } from './assistantWidget';

// Report requests typed or spoken to the assistant, answered in the browser from the
// stand-in's reads with a workbook to download; the service is never asked.

const folder = scratchFolder('tendral-assistant-reports-');
const openHint = 'Toca “Descargar Excel” para abrirlo.';

interface LoggedRequest {
  method: string;
  path: string;
  query: string;
}

const loggedRequests = async () => (await standin.requests()) as LoggedRequest[];

/**
 * Requests logged after the first `skipped` that only a report or a question makes (pages read
 * sales by number or the latest ones, never a period of them).
 */
async function reportReadsAfter(skipped: number): Promise<LoggedRequest[]> {
  const periodOfSales = (request: LoggedRequest) => request.path === '/v1/sales' && new URLSearchParams(request.query).has('from');
  const onlyForReports = /^\/v1\/(reports\/|purchases|supplier-|assistant\/questions)/;
  return (await loggedRequests()).slice(skipped).filter((request) => periodOfSales(request) || onlyForReports.test(request.path));
}

interface HeldHistorySale {
  status: string;
  totalCop: number;
}

/** Replaces the demo tenant's generated sales by a history of the given days ending on `to`. */
async function seedSalesHistory(options: { to: string; days: number; sales: number; lines: number; returns: number; cancelled: number; seed: number }) {
  const response = await callStandin('/__standin/sales-history', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ tenantId: demoTenantId, ...options }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the sales history: ${response.status}`);
  const held = (await standin.tenant(demoTenantId)) as unknown as { salesHistory: { sales: HeldHistorySale[] } };
  return held.salesHistory.sales;
}

/** Clicks the answer's "Descargar Excel" and reads the workbook it saves. */
async function downloadedWorkbook(page: Page, answer: Locator): Promise<{ fileName: string; book: WorkBook }> {
  const downloading = page.waitForEvent('download');
  await answer.getByRole('link', { name: 'Descargar Excel' }).click();
  const download = await downloading;
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  return { fileName: download.suggestedFilename(), book: read(readFileSync(file)) };
}

/** The widget of a first visit to the tenant in this browser, which opens its panel by itself. */
async function assistantOf(page: Page): Promise<AssistantWidget> {
  const assistant = new AssistantWidget(page);
  await expect(assistant.panel).toBeVisible();
  return assistant;
}

const rowsOf = (book: WorkBook, sheet: string) => utils.sheet_to_json<unknown[]>(book.Sheets[sheet]!, { header: 1, blankrows: false });

/** The "Total" row of the sales summary, by heading. */
function salesTotals(book: WorkBook): Record<string, unknown> {
  const rows = rowsOf(book, 'Resumen');
  const headings = rows.find((row) => row[0] === 'Tipo de documento') as string[];
  const total = rows.find((row) => row[0] === 'Total')!;
  return Object.fromEntries(headings.map((heading, index) => [heading, total[index]]));
}

test.describe('an owner asks for reports', () => {
  test.beforeEach(async () => {
    await standin.reset();
  });

  test('a sales report of two dates gives its message and a workbook of the seeded sales, without asking the service', async ({ page, signedIn }) => {
    const seeded = await seedSalesHistory({ to: '2026-03-10', days: 10, sales: 40, lines: 70, returns: 3, cancelled: 2, seed: 37 });
    const counted = seeded.filter((sale) => sale.status !== 'cancelled');
    await signedIn(demoOwner);
    const assistant = await assistantOf(page);

    await assistant.ask('reporte de ventas del 2026-03-01 al 2026-03-10');
    const answer = assistant.lastAnswer();
    await expect(answer).toContainText('Listo. Preparé el reporte de ventas del 1 de mar de 2026 al 10 de mar de 2026.');
    await expect(answer).toContainText(openHint);
    const { fileName, book } = await downloadedWorkbook(page, answer);
    expect(fileName).toBe('reporte-ventas-2026-03-01-2026-03-10.xlsx');
    expect(rowsOf(book, 'Resumen').slice(0, 3)).toEqual([['Reporte de ventas'], ['Desde 2026-03-01'], ['Hasta 2026-03-10']]);
    const soldCop = counted.reduce((sum, sale) => sum + sale.totalCop, 0);
    // The assistant's workbook carries no returns: its net sales are the sales before returns.
    expect(salesTotals(book)).toMatchObject({
      'Tickets generados': counted.length,
      'Ventas antes de devoluciones': soldCop,
      Devoluciones: 0,
      'Ventas netas': soldCop,
    });

    const reads = (await loggedRequests()).filter((request) => request.method === 'GET' && request.path === '/v1/sales');
    expect(reads.map((request) => new URLSearchParams(request.query).get('limit'))).toEqual(['5000']);
    expect(await questionRequestCount()).toBe(0);
  });

  test('a report without its kind is asked back, and nothing is read', async ({ page, signedIn }) => {
    await signedIn(demoOwner);
    const assistant = await assistantOf(page);
    const before = (await loggedRequests()).length;
    await assistant.ask('reporte de devoluciones');
    await expect(assistant.lastAnswer()).toContainText(
      'Claro. ¿De qué necesitas el reporte: ventas, inventario, entradas, salidas, cartera, compras, pagos, cuentas por pagar, devoluciones o proveedores?',
    );
    await expect(assistant.lastAnswer().getByRole('link', { name: 'Descargar Excel' })).toHaveCount(0);
    expect(await reportReadsAfter(before)).toEqual([]);
  });

  test('600 sales read after a refused first attempt give the newest 500, and the message says so', async ({ page, signedIn }) => {
    const seeded = await seedSalesHistory({ to: '2026-02-05', days: 5, sales: 600, lines: 600, returns: 0, cancelled: 0, seed: 5 });
    expect(seeded).toHaveLength(600);
    await standin.inject({ path: '/v1/sales', method: 'GET', status: 502, body: { error: { message: 'Servicio no disponible.' } } });
    await signedIn(demoOwner);
    const assistant = await assistantOf(page);

    await assistant.ask('reporte de ventas del 2026-02-01 al 2026-02-05');
    const answer = assistant.lastAnswer();
    await expect(answer).toContainText(
      'Listo. Preparé el reporte de ventas del 1 de feb de 2026 al 5 de feb de 2026. Incluye solo las 500 ventas más recientes del periodo.',
    );
    const { book } = await downloadedWorkbook(page, answer);
    expect(salesTotals(book)['Tickets generados']).toBe(500);
    const reads = (await loggedRequests()).filter((request) => request.method === 'GET' && request.path === '/v1/sales');
    expect(reads.map((request) => new URLSearchParams(request.query).get('limit'))).toEqual(['5000', '500']);
  });
});

test('a voice note asking for the inventory report gets the workbook and a spoken reply', async ({ page, context, signedIn }) => {
  await standin.reset();
  await context.grantPermissions(['microphone']);
  await standin.assistant.scriptTranscripts(['Pásame el reporte de inventario en Excel']);
  await signedIn(demoOwner);
  const assistant = await assistantOf(page);

  await assistant.startVoiceNote();
  await assistant.stopVoiceNoteOnceHeard();

  await expect(assistant.messages.filter({ hasText: 'Pásame el reporte de inventario en Excel' })).toBeVisible();
  const answer = assistant.lastAnswer();
  await expect(answer).toContainText('Listo. Preparé el reporte de inventario del');
  await expect(answer.getByLabel('Respuesta de voz de Tendral AI')).toHaveAttribute('src', /^blob:/);
  const { fileName, book } = await downloadedWorkbook(page, answer);
  expect(fileName).toMatch(/^reporte-inventario-\d{4}-\d{2}-01-\d{4}-\d{2}-\d{2}\.xlsx$/);
  expect(book.SheetNames).toContain('Resumen');

  const log = await standin.assistant.log();
  expect(log.transcriptions).toHaveLength(1);
  expect(log.speech).toHaveLength(1);
  expect(await questionRequestCount()).toBe(0);
});

desktopTest('the operator is refused the reports of tasks it is not offered, reads nothing for them, and keeps its offline unlock', async ({ context, desktop }) => {
  const page = await context.newPage();
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);
  const assistant = await assistantOf(page);
  const before = (await loggedRequests()).length;

  for (const question of ['reporte de ventas de hoy', 'reporte de compras del mes pasado']) {
    await assistant.ask(question);
    await expect(assistant.lastAnswer()).toContainText('Tu usuario no tiene acceso a esa información.');
    await expect(assistant.lastAnswer().getByRole('link', { name: 'Descargar Excel' })).toHaveCount(0);
  }
  // The portfolio is one of its tasks: that report still comes.
  await assistant.ask('reporte de cartera');
  await expect(assistant.lastAnswer()).toContainText('Listo. Preparé el reporte de cartera del');
  const { fileName } = await downloadedWorkbook(page, assistant.lastAnswer());
  expect(fileName).toMatch(/^reporte-cartera-\d{4}-\d{2}-01-\d{4}-\d{2}-\d{2}\.xlsx$/);

  expect(await reportReadsAfter(before)).toEqual([]);
  expect((await loggedRequests()).slice(before).some((request) => request.path === '/v1/portfolio')).toBe(true);

  // The grant stays on the device: this launch ends, and the next one unlocks offline.
  expect(await desktop.call('desktop_offline_logout', { revokeGrant: false })).toEqual({ ok: null });
  await page.close();
  const offline = await context.newPage();
  await openOffline(offline, desktop);
  await unlockOffline(offline);
});
