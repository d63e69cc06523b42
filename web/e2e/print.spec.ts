import { expect, test, type Page } from '@playwright/test';
import { join } from 'node:path';
import { printTicketToPdf, printToPdf } from './support/printedPdf';
import { scratchFolder } from './support/scratchFolder';

// Printing as the desktop shell does it: the page scopes one document and asks the shell, whose
// web view then prints the page. Chromium's PDF printer stands in for the paper, so the PDF holds
// what the print would: its page count, its page size and its text.

const folder = scratchFolder('tendral-print-');

async function openFixtureInDesktopShell(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const calls: string[] = [];
    Object.assign(window, {
      printCommands: calls,
      __TENDRAL_IPC__: {
        invoke: (command: string) => {
          calls.push(command);
          return Promise.resolve(null);
        },
      },
    });
    window.print = () => {
      throw new Error('the desktop shell prints, not the page');
    };
  });
  await page.goto('/e2e/shared-ui/index.html');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
}

/** What the page wrote down for the desktop shell's print job (gone once the page has printed). */
async function desktopPrintJob(page: Page): Promise<{ title?: string; paper?: object }> {
  return JSON.parse((await page.locator('body').getAttribute('data-tendral-print-job')) ?? 'null');
}

test('a long ticket prints as one page 80 mm wide, alone', async ({ page }) => {
  await openFixtureInDesktopShell(page);
  const ticketBar = page.locator('.tendral-print-inline', { has: page.locator('#ticket') }).getByRole('region');
  // Hiding the preview on screen does not keep the ticket off the paper.
  await ticketBar.getByRole('button', { name: 'Ocultar vista previa' }).click();
  await expect(page.locator('#ticket table')).toBeHidden();

  await ticketBar.getByRole('button', { name: 'Imprimir ticket' }).click();
  await expect(page.locator('body[data-tendral-print-scope="single"]')).toBeAttached();
  expect(await page.evaluate(() => (window as unknown as { printCommands: string[] }).printCommands)).toEqual([
    'desktop_print_inventory_ticket',
  ]);

  const job = await desktopPrintJob(page);
  const pdf = await printTicketToPdf(page, join(folder(), 'ticket.pdf'));
  // Sixty lines need far more than an A4 length: the page took the ticket's own height.
  expect(pdf.heightMm).toBeGreaterThan(297);
  // The desktop shell sets the same paper on its print job (WebKitGTK ignores the page rule).
  expect(job).toEqual({
    title: 'Salida de inventario SAL-000123',
    paper: { widthMm: 80, heightMm: Math.round(pdf.heightMm), marginMm: 3 },
  });
  expect(pdf.text).toContain('Ferretería Central');
  expect(pdf.text).toContain('Línea de ticket 1 ');
  expect(pdf.text).toContain('Línea de ticket 60');
  expect(pdf.text).toContain('Fin del ticket');
  expect(pdf.text).toContain('Impreso por Software Tendral - POS');
  for (const absent of ['Carta de cobro', 'Barra lateral', 'Contenido de la página', 'listo para imprimir']) {
    expect(pdf.text).not.toContain(absent);
  }

  // Once the page has printed, the scope is gone and the hidden preview is hidden again.
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  await expect(page.locator('body[data-tendral-print-scope]')).toHaveCount(0);
  await expect(page.locator('#ticket table')).toBeHidden();
});

test('a letter document prints on letter paper, alone', async ({ page }) => {
  await openFixtureInDesktopShell(page);
  const letterBar = page.locator('.tendral-print-inline', { has: page.locator('#letter') }).getByRole('region');
  await letterBar.getByRole('button', { name: 'Imprimir carta' }).click();
  await expect(page.locator('#letter[data-tendral-print-target="true"]')).toBeAttached();

  const job = await desktopPrintJob(page);
  const pdf = await printToPdf(page, join(folder(), 'letter.pdf'));
  expect(pdf.pages).toBe(1);
  expect(pdf.widthMm).toBeCloseTo(215.9, 1);
  expect(pdf.heightMm).toBeCloseTo(279.4, 1);
  expect(job.paper).toEqual({ widthMm: 215.9, heightMm: 279.4, marginMm: 12 });
  expect(pdf.text).toContain('Carta de cobro');
  for (const absent of ['Línea de ticket', 'Barra lateral', 'Contenido de la página', 'listo para imprimir']) {
    expect(pdf.text).not.toContain(absent);
  }
});

test('a short ticket is one page as long as its content', async ({ page }) => {
  await openFixtureInDesktopShell(page);
  await page.evaluate(() => {
    document.querySelectorAll('#ticket tbody tr:nth-child(n + 4)').forEach((row) => row.remove());
  });
  await page.locator('.tendral-print-inline', { has: page.locator('#ticket') }).getByRole('button', { name: 'Imprimir ticket' }).click();
  await expect(page.locator('#ticket[data-tendral-print-target="true"]')).toBeAttached();

  const pdf = await printTicketToPdf(page, join(folder(), 'short-ticket.pdf'));
  expect(pdf.heightMm).toBeLessThan(150);
  expect(pdf.text).toContain('Línea de ticket 3');
  expect(pdf.text).toContain('Impreso por Software Tendral - POS');
});
