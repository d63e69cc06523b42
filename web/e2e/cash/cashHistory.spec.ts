import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { keepPagesAsPrinted, printToPdf } from '../support/printedPdf';
import { expect, test } from '../support/signedIn';
import { demoUser, standin } from '../support/standin';
import { bogotaDay } from './bogotaDays';
import { CashHistoryPage } from './cashHistoryPage';
import { scratchFolder } from '../support/scratchFolder';
import { dateFieldText } from '../support/dateFieldText';

// The confirmed closures of "Sede Centro" as the stand-in seeds them, by days before today: one
// closure on each of these days and two three days ago (Turno 1 short by 2,000 with a note
// starting with "-", Turno 2 over by 1,000 with its count by denomination). A return of 12,000 ten
// days ago belongs to that day's closure; a return of 5,000 sixteen days ago has no shift.
const closureDaysAgo = [58, 52, 45, 40, 33, 27, 24, 20, 16, 13, 10, 6, 3, 3, 1];
const twoClosuresDay = 3;

const folder = scratchFolder('tendral-cash-history-');

test.beforeEach(() => standin.reset());

function compact(text: string): string {
  return text.replace(/\s+/g, ' ');
}

test('a date with two closures shows the day\'s tiles and opens on the later shift', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del día');
  const date = bogotaDay(twoClosuresDay);
  await history.pickDate(date);

  await expect(history.tile('Saldo entregado al próximo turno')).toHaveText('$ 200.000');
  await expect(history.tile('Diferencia acumulada')).toHaveText('Faltante $ 1.000');
  for (const title of ['Venta neta del día', 'Devoluciones del día', 'Anulaciones / correcciones del día', 'Saldo recibido al iniciar el día']) {
    await expect(history.tile(title)).toHaveText(/^\$\s[\d.]+$/);
  }
  await expect(history.panel.getByText('2 cierres en el día · Cada turno conserva su apertura, movimientos, retiros y saldo entregado al siguiente.')).toBeVisible();
  await expect(history.shiftButtons()).toHaveText([/^Turno 1 · /, /^Turno 2 · /]);
  await expect(history.shiftButtons().nth(1)).toHaveAttribute('aria-pressed', 'true');
  await expect(history.shiftButtons().first()).toHaveAttribute('aria-pressed', 'false');

  const detail = history.detail();
  await expect(detail.getByRole('heading', { name: `Turno 2 · ${await history.businessDate(date)}` })).toBeVisible();
  await expect(detail).toContainText('Efectivo: Sobrante $ 1.000');
  await expect(detail).toContainText('Moneda encontrada al recontar');
  await expect(detail).toContainText(/Desglose conciliado\.|Desglose por revisar: /);
  await detail.getByText('Ver efectivo contado, discriminado').click();
  const counted = await detail.getByRole('row').allInnerTexts();
  const bill1000 = counted.findIndex((row) => /Billete/.test(row) && /\$\u00a01\.000\b/.test(row.split('\t')[0] ?? row));
  const coin1000 = counted.findIndex((row) => /Moneda/.test(row) && /\$\u00a01\.000\b/.test(row.split('\t')[0] ?? row));
  expect(bill1000).toBeGreaterThan(0);
  expect(coin1000).toBeGreaterThan(bill1000);
  await expect(detail.getByRole('row').filter({ hasText: 'Billete' }).first()).toContainText('$ 50.000');
  await expect(detail.getByRole('row').filter({ hasText: 'Total contado' })).toBeVisible();

  await history.shiftButtons().first().click();
  await expect(history.shiftButtons().first()).toHaveAttribute('aria-pressed', 'true');
  await expect(detail.getByRole('heading', { name: `Turno 1 · ${await history.businessDate(date)}` })).toBeVisible();
  await expect(detail).toContainText('Efectivo: Faltante $ 2.000');
  await expect(detail).toContainText('-2.000 en monedas: se revisa mañana');

  // The arrow goes to the nearest earlier day of the loaded month with a closure.
  const month = date.slice(0, 7);
  const earlier = closureDaysAgo
    .filter((days) => days > twoClosuresDay && bogotaDay(days).startsWith(month))
    .sort((a, b) => a - b)
    .map((days) => bogotaDay(days));
  const previous = history.panel.getByRole('button', { name: 'Día anterior con cierre' });
  if (earlier.length === 0) {
    await expect(previous).toBeDisabled();
  } else {
    await previous.click();
    await expect(history.panel.getByLabel('Fecha del resumen')).toHaveValue(dateFieldText(earlier[0]!));
    await expect(history.shiftButtons()).toHaveCount(0);
    await expect(history.detail().getByRole('heading', { name: `Turno 1 · ${await history.businessDate(earlier[0]!)}` })).toBeVisible();
  }
});

test('a closure\'s detail prints alone on one letter page, its count laid out', async ({ page, signedIn }) => {
  await keepPagesAsPrinted(page);
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del día');
  await history.pickDate(bogotaDay(twoClosuresDay));
  const detail = history.detail();
  await expect(detail.getByRole('heading', { name: /^Turno 2 · / })).toBeVisible();

  await detail.getByRole('button', { name: 'Imprimir cierre' }).click();
  expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);
  const letter = await printToPdf(page, join(folder(), 'closure.pdf'));
  expect(letter.pages).toBe(1);
  expect(letter.widthMm).toBeCloseTo(215.9, 1);
  expect(letter.heightMm).toBeCloseTo(279.4, 1);
  const text = compact(letter.text);
  // The count by denomination is printed although its section was never opened.
  for (const line of ['Turno 2', 'Entró dinero', 'Cómo se explica', 'Efectivo contado', 'Total contado', 'Nota del cierre', 'Moneda encontrada al recontar']) {
    expect(text).toContain(line);
  }
  for (const absent of ['Imprimir cierre', 'Selecciona un cierre', 'Venta neta del día', 'Anticipos: recibido y utilizado', 'Resumen del día']) {
    expect(text).not.toContain(absent);
  }
});

test('the month\'s summary prints every column of its day-by-day table, each amount on one line', async ({ page, signedIn }) => {
  await keepPagesAsPrinted(page);
  // A window as narrow as a small shop screen, where the table scrolls sideways on screen.
  await page.setViewportSize({ width: 1024, height: 700 });
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del mes');
  await history.pickMonth(bogotaDay(twoClosuresDay).slice(0, 7));

  await history.summary().getByRole('button', { name: 'Imprimir / guardar PDF' }).click();
  const letter = await printToPdf(page, join(folder(), 'month.pdf'));
  const lines = letter.text.split('\n');
  const columns = ['Día', 'Efectivo', 'QR y otros', 'Crédito', 'Total ventas', 'Devoluciones', 'Anulaciones', 'Venta neta', 'Cierres'];
  expect(lines.find((line) => line.trimStart().startsWith('Día'))).toMatch(new RegExp(`^\\s*${columns.join('\\s+')}\\s*$`));
  // No "$" is left at the end of a line, away from its digits.
  expect(lines.filter((line) => /[$−]\s*$/.test(line))).toEqual([]);
});

test('the month\'s CSV downloads with its byte-order mark, an apostrophe before a note starting with "-" and none before a negative difference', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del mes');
  const month = bogotaDay(twoClosuresDay).slice(0, 7);
  await history.pickMonth(month);
  const start = `${month}-01`;
  const [year, monthNumber] = month.split('-').map(Number) as [number, number];
  const end = `${month}-${String(new Date(Date.UTC(year, monthNumber, 0)).getUTCDate()).padStart(2, '0')}`;

  const summary = history.summary();
  const [download] = await Promise.all([page.waitForEvent('download'), summary.getByRole('button', { name: 'Descargar para Excel' }).click()]);
  expect(download.suggestedFilename()).toBe(`resumen-caja-${start}-a-${end}.csv`);
  await expect(summary.getByText('Resumen descargado. Tu respaldo quedó listo para Excel.')).toBeVisible();
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const bytes = readFileSync(file);
  expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
  const text = bytes.subarray(3).toString('utf8');
  expect(text.endsWith('\n')).toBe(false);
  const lines = text.split('\n');
  const closures = closureDaysAgo.filter((days) => bogotaDay(days).startsWith(month)).length;
  expect(lines.slice(0, 5)).toEqual([
    '"Tendral POS","Resumen de caja"',
    '"Sucursal","Sede Centro"',
    `"Desde","${start}"`,
    `"Hasta","${end}"`,
    `"Cierres confirmados","${closures}"`,
  ]);
  expect(lines[17]).toBe('');
  expect(lines[18]).toMatch(/^"Fecha","Sucursal","Turno","Responsable","Apertura","Cierre",/);
  expect(lines[18]!.endsWith('"Nota"')).toBe(true);
  const short = lines.find((line) => line.includes('se revisa mañana'));
  expect(short).toBeDefined();
  expect(short!.endsWith(`"'-2.000 en monedas: se revisa mañana"`)).toBe(true);
  expect(short).toContain('"-2000"');
  expect(short).not.toContain(`"'-2000"`);
});

test('a custom period keeps a return without a shift apart from the closures\' returns', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del mes');
  await history.panel.getByRole('combobox', { name: 'Tipo de período' }).selectOption({ label: 'Período personalizado' });
  // In the current month the period proposed runs from its first day to today.
  await expect(history.panel.getByLabel('Desde', { exact: true })).toHaveValue(dateFieldText(`${bogotaDay().slice(0, 8)}01`));
  await expect(history.panel.getByLabel('Hasta', { exact: true })).toHaveValue(dateFieldText(bogotaDay()));

  await history.pickRange(bogotaDay(20), bogotaDay());
  await expect(history.summaryTile('Devoluciones')).toHaveText('$ 12.000');
  await expect(history.summaryTile('Anulaciones / correcciones')).toHaveText('$ 0');
  const outside = history.outsideAdjustments();
  await expect(outside).toContainText('1 ajuste por $ 5.000 pertenece a un turno aún abierto o no tiene una caja atribuida.');
  const returnDay = bogotaDay(16);
  const written = (await history.businessDate(returnDay)).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  await expect(outside).toContainText(new RegExp(`(${returnDay}|${written}) · DEV-000032 · Sin turno atribuido`));
  await expect(history.summaryTile('Venta neta del período')).toBeVisible();
});

test('the day\'s advances card covers what was recorded on the chosen date', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const history = await CashHistoryPage.open(page, 'Resumen del día');
  // Lucía's 30,000 in cash, six days ago.
  const date = bogotaDay(6);
  await history.pickDate(date);
  const card = history.panel.locator('details').filter({ hasText: 'Anticipos: recibido y utilizado' });
  await card.locator('summary').click();
  await expect(card).toContainText(`Movimientos registrados entre ${date} y ${date}; la fecha de recepción informada puede ser anterior.`);
  await expect(card.locator('summary')).toContainText('· $ 30.000 recibido');
  await expect(card).toContainText('Efectivo: recibido $ 30.000 · devuelto $ 0');

  // Another date reloads the card for that date only.
  await history.pickDate(bogotaDay(1));
  await expect(card.locator('summary')).toContainText('· $ 0 recibido');
});
