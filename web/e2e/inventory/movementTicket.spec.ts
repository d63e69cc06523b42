import { join } from 'node:path';
import { printTicketToPdf } from '../support/printedPdf';
import { scratchFolder } from '../support/scratchFolder';
import { expect, test } from '../support/signedIn';
import { demoOwner, standin } from '../support/standin';
import { MovementPage } from './movementPage';

// The inventory ticket of a saved movement, printed to PDF by Chromium as the paper would take it.
test.beforeEach(() => standin.reset());
const folder = scratchFolder('tendral-movement-ticket-');


test('the movement ticket prints as one page 80 mm wide with its number and stock change', async ({ page, signedIn }) => {
  // The browser's own print dialog is not opened in a test; the PDF below prints the same page.
  await page.addInitScript(() => {
    window.print = () => undefined;
  });
  await signedIn(demoOwner);
  const entry = await MovementPage.open(page, 'entrada');
  await entry.scan('7701234567890');
  await entry.quantityOf('Café molido 500 g').fill('2');
  await entry.confirm();
  const document = page.getByRole('dialog', { name: /^Entrada de productos ENT-\d{4}$/ });
  await expect(document).toBeVisible();
  const number = (await document.getByRole('heading').textContent())!.replace('Entrada de productos ', '');
  await document.getByRole('button', { name: 'Imprimir ticket' }).click();
  await expect(document.getByRole('button', { name: 'Imprimir ticket' })).toBeEnabled();

  const { text } = await printTicketToPdf(page, join(folder(), 'ticket.pdf'));
  expect(text).toContain(number);
  expect(text).toContain('Existencias: 40 → 42');
  expect(text).toContain('Movimiento registrado en Tendral POS.');
  expect(text).not.toContain('Confirmación final');
});
