import { expect, type Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';

// Chromium's PDF printer stands in for the paper: the PDF holds what a print would, its page
// count, its page size and its text (read with poppler's pdfinfo and pdftotext).

const pointsPerMm = 72 / 25.4;

export interface PrintedPdf {
  pages: number;
  widthMm: number;
  heightMm: number;
  text: string;
}

export async function printToPdf(page: Page, file: string): Promise<PrintedPdf> {
  writeFileSync(file, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info)!;
  return {
    pages: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    widthMm: Number(size[1]) / pointsPerMm,
    heightMm: Number(size[2]) / pointsPerMm,
    text: execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }),
  };
}

/** Prints the page as a ticket and checks it came out as one: a single page of the 80 mm roll. */
export async function printTicketToPdf(page: Page, file: string): Promise<PrintedPdf> {
  const ticket = await printToPdf(page, file);
  expect(ticket.pages).toBe(1);
  expect(ticket.widthMm).toBeCloseTo(80, 0);
  return ticket;
}

/**
 * Makes the browser's print keep the page as it stood at the call: the print scope releases the
 * chosen document and its page rule as soon as the print returns, so the page gets them back right
 * after, and a later `printToPdf` prints what the print call would have. `window.printCalls` counts the calls.
 */
export async function keepPagesAsPrinted(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const counter = window as unknown as { printCalls: number };
    counter.printCalls = 0;
    window.print = () => {
      counter.printCalls += 1;
      const body = document.body;
      const scope = body.getAttribute('data-tendral-print-scope');
      const target = document.querySelector('[data-tendral-print-target]');
      const pageRule = document.querySelector('style[data-tendral-print-page]')?.cloneNode(true);
      queueMicrotask(() => {
        if (scope) body.setAttribute('data-tendral-print-scope', scope);
        target?.setAttribute('data-tendral-print-target', 'true');
        if (pageRule) body.append(pageRule);
      });
    };
  });
}
