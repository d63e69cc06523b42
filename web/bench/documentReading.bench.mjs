// Benchmark (not a test): the document readers in Debian's Chromium through Playwright, on the
// reading page of a fresh build (e2e/document-reading/) served from this machine on a free port.
// Prints the recognition of a 1,700 x 2,200 page image (median of 3 readings, each with its own
// worker as the app reads; target < 10 s), the text of a 5-page PDF (median of 10; target < 1 s)
// and the first reading of each kind in a fresh page, its library's loading included.
// Run with `npm run bench:document-reading`.
/* global window -- the measuring functions run in the page. */
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { build } from 'vite';
import { chromiumOptions, median, verdict } from './browserBench.mjs';

const webRoot = fileURLToPath(new URL('..', import.meta.url));
const targets = { imageMs: 10_000, pdfMs: 1_000 };
const resolutionLines = [
  'DIRECCIÓN DE IMPUESTOS Y ADUANAS NACIONALES',
  'Resolución de autorización de numeración de facturación No. 18764012345678',
  'Prefijo: SETP',
  'Rango autorizado desde 1 hasta 5.000',
  'Fecha de inicio: 2024-01-15',
  'Fecha de vencimiento: 15/01/2026',
];
// A full page of ordinary text under the fields, as a scanned resolution has.
const pageLines = [
  ...resolutionLines,
  ...Array.from({ length: 34 }, (_, index) => `${index + 1}. El facturador electrónico debe conservar la numeración autorizada y reportarla.`),
];

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitFor(url) {
  for (let attempt = 0; attempt < 240; attempt += 1) {
    if (await fetch(url).then((answer) => answer.ok, () => false)) return;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error(`${url} did not answer`);
}

// A 5-page PDF with real text, as Chromium prints a page of five sheets.
async function fivePagePdf(browser) {
  const page = await browser.newPage();
  const sheet = (number) =>
    `<section style="page-break-after: always; font: 12pt sans-serif"><h1>Hoja ${number} de 5</h1>${pageLines.map((line) => `<p>${line}</p>`).join('')}</section>`;
  await page.setContent(`<html lang="es-CO"><body>${[1, 2, 3, 4, 5].map(sheet).join('')}</body></html>`);
  const pdf = await page.pdf({ format: 'Letter' });
  await page.close();
  return pdf.toString('base64');
}

async function freshReadingPage(browser, origin) {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('body[data-ready="true"]', { state: 'attached' });
  return page;
}

// In the page: the time of each of `runs` readings of the named kind, and the last text.
function timeReadings({ kind, runs, lines, pdfBase64 }) {
  const reading = window.tendralReading;
  return (async () => {
    const file =
      kind === 'pdf'
        ? reading.fileFromBase64('resolucion.pdf', pdfBase64, 'application/pdf')
        : await reading.drawnDocument('resolucion.png', lines);
    const times = [];
    let text = '';
    for (let run = 0; run < runs; run += 1) {
      const start = performance.now();
      text = kind === 'pdf' ? await reading.pdfDocumentText(file, 5) : await reading.imageDocumentText(file);
      times.push(performance.now() - start);
    }
    const fields = await reading.readResolutionDocument(file);
    return { times, characters: text.length, fields };
  })();
}

const outDir = mkdtempSync(join(tmpdir(), 'tendral-reading-bench-'));
let preview;
let browser;
try {
  await build({ configFile: join(webRoot, 'vite.config.ts'), mode: 'reading-probe', logLevel: 'warn', build: { outDir, emptyOutDir: true } });
  const port = await freePort();
  const origin = `http://127.0.0.1:${port}`;
  preview = spawn('npx', ['vite', 'preview', '--mode', 'reading-probe', '--outDir', outDir, '--host', '127.0.0.1', '--port', String(port), '--strictPort', '--bypass-lock'], {
    cwd: webRoot,
    stdio: ['ignore', 'ignore', 'inherit'],
    detached: true,
  });
  await waitFor(`${origin}/index.html`);
  browser = await chromium.launch(chromiumOptions);
  const pdfBase64 = await fivePagePdf(browser);

  const firstPage = await freshReadingPage(browser, origin);
  const firstImage = await firstPage.evaluate(timeReadings, { kind: 'image', runs: 1, lines: pageLines });
  const firstPdf = await firstPage.evaluate(timeReadings, { kind: 'pdf', runs: 1, pdfBase64 });
  await firstPage.close();

  const page = await freshReadingPage(browser, origin);
  const image = await page.evaluate(timeReadings, { kind: 'image', runs: 3, lines: pageLines });
  const pdf = await page.evaluate(timeReadings, { kind: 'pdf', runs: 10, pdfBase64 });

  const ms = (value) => `${Math.round(value).toLocaleString('en-US')} ms`;
  const imageMedian = median([...image.times].sort((a, b) => a - b));
  const pdfMedian = median([...pdf.times].sort((a, b) => a - b));
  console.log(`Chromium ${browser.version()}, reading page built in ${outDir}`);
  console.log(`Image 1,700 x 2,200 recognised (median of 3):  ${ms(imageMedian)}  target < ${ms(targets.imageMs)}: ${verdict(imageMedian, targets.imageMs)}`);
  console.log(`PDF of 5 pages, text (median of 10):           ${ms(pdfMedian)}  target < ${ms(targets.pdfMs)}: ${verdict(pdfMedian, targets.pdfMs)}`);
  console.log(`First image reading, recogniser loaded:         ${ms(firstImage.times[0])}`);
  console.log(`First PDF reading, pdf.js loaded:               ${ms(firstPdf.times[0])}`);
  console.log(`Fields read from the image: ${JSON.stringify(image.fields)}`);
  console.log(`Fields read from the PDF:   ${JSON.stringify(pdf.fields)}`);
} finally {
  await browser?.close();
  if (preview) {
    try {
      process.kill(-preview.pid, 'SIGTERM');
    } catch {
      // Already gone.
    }
  }
  rmSync(outDir, { recursive: true, force: true });
}
