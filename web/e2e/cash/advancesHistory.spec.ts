import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { read, utils } from 'xlsx';
import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';
import { AdvancesPage, heldAdvanceEvents, pesos, type HeldAdvanceEvent } from './advancesPage';
import { bogotaDay } from './bogotaDays';
import { scratchFolder } from '../support/scratchFolder';
import { dateFieldText } from '../support/dateFieldText';

// The tenant's history of advances, queried by the date each was received, and its workbook read back.

const folder = scratchFolder('tendral-advance-book-');

test.beforeEach(() => standin.reset());

const byCreation = (a: HeldAdvanceEvent, b: HeldAdvanceEvent) => a.created_at.localeCompare(b.created_at) || a.id.localeCompare(b.id);

test('the tenant history of a range lists its receipts newest first and downloads them oldest first in the workbook', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const advances = await AdvancesPage.open(page);
  await advances.showView('Historial de anticipos');
  const history = advances.history('tenant');
  await expect(history.from()).toHaveValue(dateFieldText(bogotaDay()));
  await expect(history.to()).toHaveValue(dateFieldText(bogotaDay()));

  const from = bogotaDay(90);
  const to = bogotaDay();
  const events = await heldAdvanceEvents(demoTenantId);
  const receipts = events.filter((event) => event.kind === 'received' && event.effective_on >= from).sort(byCreation);
  expect(receipts.length).toBeGreaterThan(0);
  await history.query(from, to);
  await expect(history.root.getByText(`${receipts.length} anticipos · ${from} a ${to}`)).toBeVisible();
  const numbers = receipts.map((receipt) => receipt.number!);
  await expect(history.rowNumbers()).toHaveText(numbers.toReversed());
  await expect(history.total('Recibido')).toHaveText(pesos(receipts.reduce((sum, receipt) => sum + receipt.amount_cop, 0)));

  // One detail open at a time.
  const [newest, older] = numbers.toReversed();
  await history.receiptRow(newest!).click();
  await expect(history.root.getByText('El saldo se comparte por cliente.', { exact: false })).toHaveCount(1);
  if (older) {
    await history.receiptRow(older).click();
    await expect(history.root.getByText('El saldo se comparte por cliente.', { exact: false })).toHaveCount(1);
  }

  const [download] = await Promise.all([page.waitForEvent('download'), history.root.getByRole('button', { name: 'Descargar Excel' }).click()]);
  expect(download.suggestedFilename()).toBe(`anticipos-${from}-a-${to}.xlsx`);
  await expect(history.root.getByText('Excel descargado con todos los resultados del período consultado.')).toBeVisible();
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Anticipos', 'Utilizaciones y devoluciones']);
  const rows = (sheet: string) => utils.sheet_to_json<unknown[]>(book.Sheets[sheet]!, { header: 1, blankrows: true, defval: '' });
  const main = rows('Anticipos');
  expect(main[0]!.slice(0, 2)).toEqual(['Tendral POS', 'Historial de anticipos']);
  expect(main[1]!.slice(0, 4)).toEqual(['Recibidos desde', from, 'Hasta', to]);
  const header = main.findIndex((row) => row[0] === 'Comprobante');
  expect(main[header]).toEqual(['Comprobante', 'Fecha recibida', 'Cliente', 'Identificación', 'Medio recibido', 'Recibido COP', 'Utilizado COP', 'Devuelto COP', 'Disponible COP', 'Referencia']);
  const listed = main.slice(header + 1).filter((row) => row[0] !== '');
  expect(listed.map((row) => row[0])).toEqual(numbers);
  expect(listed.map((row) => Number(row[5]))).toEqual(receipts.map((receipt) => receipt.amount_cop));

  const uses = rows('Utilizaciones y devoluciones');
  expect(uses[0]).toEqual(['Comprobante de origen', 'Cliente', 'Fecha del movimiento', 'Movimiento', 'Factura / medio', 'Valor COP']);
  const customers = new Set(receipts.map((receipt) => receipt.customer_id));
  const charged = events.filter((event) => event.kind !== 'received' && customers.has(event.customer_id));
  const movementNames = new Set(uses.slice(1).map((row) => row[3]));
  if (charged.some((event) => event.kind === 'applied' && !event.reversed_at)) expect(movementNames).toContain('Aplicado a factura');
  if (charged.some((event) => event.kind === 'refunded')) expect(movementNames).toContain('Devuelto');

  // A reversed range is refused and the shown results stay.
  await history.query('2026-03-10', '2026-03-01');
  await expect(history.root.getByRole('alert')).toHaveText('Selecciona un rango de fechas válido.');
  await expect(history.root.getByText(`${receipts.length} anticipos · ${from} a ${to}`)).toBeVisible();
  await expect(history.rows()).toHaveCount(numbers.length);
});

test('an advance received yesterday and recorded today is listed under yesterday only', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const advances = await AdvancesPage.open(page);
  await advances.chooseCustomer('Marta Salazar');
  await advances.date().fill(bogotaDay(1));
  await advances.fill({ amount: 12_000, method: 'Transferencia', reference: 'TRF-0101' });
  await advances.saveButton().click();
  await expect(advances.receipt()).toContainText(`${bogotaDay(1)} · Transferencia`);
  const [recorded] = (await heldAdvanceEvents(demoTenantId, 'customer-marta')).filter((event) => event.kind === 'received');

  await advances.showView('Historial de anticipos');
  const history = advances.history('tenant');
  await history.query(bogotaDay(), bogotaDay());
  await expect(history.root.getByText(/ anticipos · /)).toBeVisible();
  await expect(history.receiptRow(recorded!.number!)).toHaveCount(0);
  await history.query(bogotaDay(1), bogotaDay(1));
  await expect(history.receiptRow(recorded!.number!)).toContainText('Marta Salazar');
});
