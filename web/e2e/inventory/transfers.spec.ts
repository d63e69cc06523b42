import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { read, utils } from 'xlsx';
import { printTicketToPdf } from '../support/printedPdf';
import { scratchFolder } from '../support/scratchFolder';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { TransferPage } from './transferPage';

// Stock moved between the two locations of Tienda Demo by its owner, against the stand-in.
test.beforeEach(() => standin.reset());
const folder = scratchFolder('tendral-transfers-');

const cafe = { id: 'product-cafe', name: 'Café molido 500 g' };
const bodega = 'location-bodega';
const auxiliar = 'location-auxiliar';
const transfersPath = '/v1/inventory/transfers';

async function held() {
  const tenant = (await standin.tenant(demoTenantId)) as unknown as {
    transfers: { number: number }[];
    products: { id: string; locationStock: Record<string, number> }[];
  };
  const stockOf = (locationId: string) => tenant.products.find((product) => product.id === cafe.id)?.locationStock[locationId] ?? 0;
  return { transfers: tenant.transfers, stockOf };
}

/** The request ids of the transfer confirmations the page sends. */
function sentRequestIds(page: Page): string[] {
  const ids: string[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === transfersPath) {
      ids.push((request.postDataJSON() as { requestId: string }).requestId);
    }
  });
  return ids;
}

async function readyTransfer(page: Page, note = ''): Promise<TransferPage> {
  const transfers = await TransferPage.open(page);
  await expect(transfers.panel.getByLabel('Bodega de origen')).toHaveValue(bodega);
  await transfers.chooseDestination('Bodega auxiliar');
  await transfers.add(cafe.name, '5');
  if (note) await transfers.note().fill(note);
  return transfers;
}

test('5 units move from the main bodega to the second: the receipt opens and the total stays', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const before = await held();
  const transfers = await readyTransfer(page, 'reposición vitrina');
  await expect(transfers.panel.locator('tbody tr').filter({ hasText: cafe.name })).toContainText(`${before.stockOf(bodega) - 5}${before.stockOf(auxiliar) + 5}`);
  await transfers.review();
  await page.keyboard.press('F2');

  const receipt = transfers.receipt();
  await expect(receipt).toBeVisible();
  const ticket = receipt.getByRole('article', { name: /^Ticket de traslado TRS-\d{6}$/ });
  await expect(ticket).toContainText('5 unidades');
  await expect(ticket).toContainText(`Origen: ${before.stockOf(bodega)} → ${before.stockOf(bodega) - 5}`);
  await expect(ticket).toContainText(`Destino: ${before.stockOf(auxiliar)} → ${before.stockOf(auxiliar) + 5}`);
  await expect(ticket).toContainText('Responsable: Daniela Cárdenas');
  await page.keyboard.press('Escape');
  await expect(receipt).toHaveCount(0);
  await expect(transfers.panel.getByRole('status').filter({ hasText: /^Traslado TRS-\d{6} guardado\. El inventario total no cambió\.$/ })).toBeVisible();
  // The confirm button that had the focus is gone: the search takes it.
  await expect(transfers.search).toBeFocused();

  const after = await held();
  expect(after.transfers).toHaveLength(1);
  expect(after.stockOf(bodega)).toBe(before.stockOf(bodega) - 5);
  expect(after.stockOf(auxiliar)).toBe(before.stockOf(auxiliar) + 5);
  expect(after.stockOf(bodega) + after.stockOf(auxiliar)).toBe(before.stockOf(bodega) + before.stockOf(auxiliar));
});

test('a confirmation whose answer is lost is retried with the same request id and moves stock once', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const ids = sentRequestIds(page);
  const before = await held();
  const transfers = await readyTransfer(page);
  await transfers.review();
  await standin.inject({ path: transfersPath, method: 'POST', drop: true });
  await transfers.confirmButton().click();
  await expect(transfers.panel.getByRole('alert')).toBeVisible();
  // The review stays open for the retry.
  await expect(transfers.confirmButton()).toBeEnabled();
  await transfers.confirmButton().click();
  await expect(transfers.receipt()).toBeVisible();

  expect(ids).toHaveLength(2);
  expect(ids[1]).toBe(ids[0]);
  const after = await held();
  expect(after.transfers).toHaveLength(1);
  expect(after.stockOf(bodega)).toBe(before.stockOf(bodega) - 5);
});

test('editing the note before retrying sends a new request id', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const ids = sentRequestIds(page);
  const transfers = await readyTransfer(page);
  await transfers.review();
  await standin.inject({ path: transfersPath, method: 'POST', drop: true });
  await transfers.confirmButton().click();
  await expect(transfers.panel.getByRole('alert')).toBeVisible();
  await transfers.panel.getByRole('button', { name: 'Volver a revisar' }).click();
  await transfers.note().fill('segundo intento');
  await transfers.review();
  await transfers.confirmButton().click();
  await expect(transfers.receipt()).toBeVisible();

  expect(ids).toHaveLength(2);
  expect(ids[1]).not.toBe(ids[0]);
});


test('the receipt ticket prints as one page 80 mm wide', async ({ page, signedIn }) => {
  // The browser's own print dialog is not opened in a test; the PDF below prints the same page.
  await page.addInitScript(() => {
    window.print = () => undefined;
  });
  await signedIn(demoOwner);
  const transfers = await readyTransfer(page, 'para la vitrina');
  await transfers.review();
  await transfers.confirmButton().click();
  const receipt = transfers.receipt();
  const number = (await receipt.getByRole('heading').textContent())!.replace('Traslado entre bodegas ', '');
  await receipt.getByRole('button', { name: 'Imprimir ticket' }).click();
  await expect(receipt.getByRole('button', { name: 'Imprimir ticket' })).toBeEnabled();

  const { text } = await printTicketToPdf(page, join(folder(), 'ticket.pdf'));
  expect(text).toContain(number);
  expect(text).toContain('Origen: 40 → 35');
  expect(text).toContain('1 producto · 5 unidades');
  expect(text).toContain('Comprobante interno. No genera ventas ni');
  expect(text).not.toContain('Movimiento registrado. Las existencias');
});

test('the report filters by date and downloads its three sheets', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const transfers = await readyTransfer(page, 'vitrina');
  await transfers.review();
  await transfers.confirmButton().click();
  await transfers.receipt().getByRole('button', { name: 'Cerrar', exact: true }).click();

  await transfers.panel.getByRole('button', { name: 'Reporte de traslados' }).click();
  const list = transfers.panel.getByRole('region', { name: 'Movimientos de traslado' });
  await expect(list.getByRole('button', { name: /^Abrir documento TRS-\d{6}$/ })).toHaveCount(1);
  const today = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(new Date());
  const yesterday = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(new Date(Date.now() - 86_400_000));
  const to = transfers.panel.getByLabel('Hasta');
  await to.fill(yesterday);
  await expect(list).toContainText('No encontramos movimientos');
  await expect(transfers.panel.getByText(/^0 de 1 movimiento encontrado\./)).toBeVisible();
  await to.fill(today);
  await transfers.panel.getByLabel('Desde').fill(today);
  await expect(list.getByRole('button', { name: /^Abrir documento TRS-\d{6}$/ })).toHaveCount(1);

  const [download] = await Promise.all([page.waitForEvent('download'), transfers.panel.getByRole('button', { name: '↓ Descargar Excel' }).click()]);
  expect(download.suggestedFilename()).toBe(`reporte-traslados-${today}-${today}.xlsx`);
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Resumen', 'Traslados', 'Productos']);
  const rows = (sheet: string) => utils.sheet_to_json<unknown[]>(book.Sheets[sheet]!, { header: 1 });
  expect(rows('Resumen')).toContainEqual(['Movimientos', 1]);
  expect(rows('Traslados')[1]).toEqual(expect.arrayContaining(['Bodega principal', 'Bodega auxiliar', 5, 'vitrina', 'Daniela Cárdenas']));
  expect(rows('Productos')[1]).toEqual([expect.stringMatching(/^TRS-\d{6}$/), cafe.name, 5, 40, 35, 5, 10]);
});
