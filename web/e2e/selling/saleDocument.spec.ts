import { expect, test, type Page } from '@playwright/test';
import { join } from 'node:path';
import { keepPagesAsPrinted, printTicketToPdf, printToPdf } from '../support/printedPdf';
import { scratchFolder } from '../support/scratchFolder';

// A saved sale reprinted from its document dialog (the worked example of the sale arithmetic as
// electronic invoice FE-1 with a 5 % invoice discount), printed to PDF in real Chromium.

const folder = scratchFolder('tendral-sale-document-');

async function openDocument(page: Page, sale?: string) {
  await keepPagesAsPrinted(page);
  await page.goto(`/e2e/shared-ui/index.html?view=sale-document${sale ? `&sale=${sale}` : ''}`);
  const dialog = page.getByRole('dialog', { name: 'Factura electrónica de venta' });
  await expect(dialog).toBeVisible();
  return dialog;
}

function compact(text: string): string {
  return text.replace(/\s+/g, ' ');
}

test('the ticket prints as one page 80 mm wide, as long as its content, with the line totals and three VAT rows', async ({ page }) => {
  const dialog = await openDocument(page);
  await dialog.getByRole('button', { name: 'Imprimir ticket' }).click();
  expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);

  const pdf = await printTicketToPdf(page, join(folder(), 'ticket.pdf'));
  // The page took the measured height of the ticket, not the unmeasured A4 length.
  expect(pdf.heightMm).toBeLessThan(290);
  const text = compact(pdf.text);
  expect(text).toContain('FACTURA ELECTRÓNICA DE VENTA');
  expect(text).toContain('FE-1');
  for (const total of ['$ 20.349', '$ 7.125']) expect(text).toContain(total);
  expect(text.match(/Base IVA \d+%/g)).toEqual(['Base IVA 19%', 'Base IVA 5%', 'Base IVA 0%']);
  expect(text).toContain('Base IVA 19%: $ 17.100 · IVA: $ 3.249');
  expect(text).toContain('$ 34.599');
  expect(text).toContain('Impreso por Software Tendral - POS');
  for (const absent of ['Listado de ventas', 'listo para imprimir', 'Borrador sin validez fiscal']) expect(text).not.toContain(absent);
});

test('the letter prints as one US-letter page', async ({ page }) => {
  const dialog = await openDocument(page);
  await dialog.getByRole('button', { name: 'Carta' }).click();
  await expect(dialog.locator('.print-document')).toHaveAttribute('data-format', 'letter');
  await dialog.getByRole('button', { name: 'Imprimir carta' }).click();

  const pdf = await printToPdf(page, join(folder(), 'letter.pdf'));
  expect(pdf.pages).toBe(1);
  expect(pdf.widthMm).toBeCloseTo(215.9, 1);
  expect(pdf.heightMm).toBeCloseTo(279.4, 1);
  const text = compact(pdf.text);
  expect(text).toContain('FACTURA ELECTRÓNICA DE VENTA');
  expect(text).toContain('$ 20.349');
  expect(text.match(/Base IVA \d+%/g)).toHaveLength(3);

  // On paper the letter fills the page's width, though its dialog is a modal one in the top layer.
  await page.emulateMedia({ media: 'print' });
  const widths = await page.evaluate(() => [document.querySelector('.print-document')!.getBoundingClientRect().width, document.body.clientWidth]);
  expect(widths[0]).toBeCloseTo(widths[1], 0);
});

test('a cancelled sale reprints with "ANULADA · documento conservado para consulta"', async ({ page }) => {
  const dialog = await openDocument(page, 'cancelled');
  await expect(dialog.locator('.print-document').getByText('ANULADA · documento conservado para consulta')).toBeVisible();
  await dialog.getByRole('button', { name: 'Imprimir ticket' }).click();

  const pdf = await printToPdf(page, join(folder(), 'cancelled.pdf'));
  expect(pdf.pages).toBe(1);
  expect(compact(pdf.text)).toContain('ANULADA · documento conservado para consulta');
  expect(compact(pdf.text)).toContain('$ 34.599');
});
