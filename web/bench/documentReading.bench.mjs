// Benchmark (not a test): the document readers in Debian's Chromium through Playwright, on the
// reading page of a fresh build (e2e/document-reading/) served from this machine on a free port.
// Prints the recognition of a 1,700 x 2,200 page image (median of 3 readings, each with its own
// worker as the app reads; target < 10 s), the text of a 5-page PDF (median of 10; target < 1 s)
// and the first reading of each kind in a fresh page, its library's loading included. The RUT
// reader gets the same targets: its first 3 pages of a PDF (median of 10) and a phone-sized photo,
// a 3,024 x 4,032 JPEG (median of 3), each read and parsed into the business fields.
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

// The identity boxes of a company's RUT as its PDF text reads, the spaced cell digits included.
const rutLines = [
  'Formulario del Registro Único Tributario Hoja 1',
  '2. Concepto 02 Actualización 4. Número de formulario 1 4 0 2 3 3 4 5 6 7',
  '5. Número de Identificación Tributaria (NIT) 9 0 1 2 3 4 5 6 7 6. DV 7',
  '12. Dirección seccional Impuestos de Medellín 14. Buzón electrónico',
  '24. Tipo de contribuyente Persona jurídica 25. Tipo de documento',
  '26. Número de Identificación 27. Fecha expedición',
  '31. Primer apellido 32. Segundo apellido 33. Primer nombre 34. Otros nombres',
  '35. Razón social TIENDA LA ESQUINA S.A.S.',
  '36. Nombre comercial La Esquina 37. Sigla',
  '38. País COLOMBIA 39. Departamento Antioquia',
  '40. Ciudad/Municipio Medellín',
  '41. Dirección principal CL 5 4 3 21',
  '42. Correo electrónico contabilidad@laesquina.com.co',
  '43. Código postal 050021 44. Teléfono 1 3001234567 45. Teléfono 2',
  '46. Código 4711 47. Fecha inicio actividad 20190301',
  '53. Código 05 - Impto. renta y compl. régimen ordinario',
  '07 - Retención en la fuente a título de renta',
  '48 - Impuesto sobre las ventas - IVA',
  '54. Código',
];
const rutPageLines = [
  ...rutLines,
  ...Array.from({ length: 20 }, (_, index) => `Casilla ${100 + index}: información adicional del responsable registrada ante la autoridad.`),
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

// A RUT PDF of 4 pages (the reader takes the first 3), as Chromium prints one.
async function rutPdf(browser) {
  const page = await browser.newPage();
  const sheet = (number) =>
    `<section style="page-break-after: always; font: 10pt sans-serif"><h1>Hoja ${number}</h1>${(number === 1 ? rutPageLines : pageLines).map((line) => `<p>${line}</p>`).join('')}</section>`;
  await page.setContent(`<html lang="es-CO"><body>${[1, 2, 3, 4].map(sheet).join('')}</body></html>`);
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

// In the page: the time of each of `runs` RUT readings (text and fields), and the last fields.
function timeRutReadings({ kind, runs, lines, pdfBase64 }) {
  const reading = window.tendralReading;
  return (async () => {
    const file =
      kind === 'pdf'
        ? reading.fileFromBase64('rut.pdf', pdfBase64, 'application/pdf')
        : await reading.drawnDocument('rut.jpg', lines, 3024, 4032, 'image/jpeg');
    const times = [];
    let fields;
    for (let run = 0; run < runs; run += 1) {
      const start = performance.now();
      fields = await reading.readRutDocument(file, () => {});
      times.push(performance.now() - start);
    }
    return { times, bytes: file.size, fields };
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
  const rutPdfBase64 = await rutPdf(browser);

  const firstPage = await freshReadingPage(browser, origin);
  const firstImage = await firstPage.evaluate(timeReadings, { kind: 'image', runs: 1, lines: pageLines });
  const firstPdf = await firstPage.evaluate(timeReadings, { kind: 'pdf', runs: 1, pdfBase64 });
  await firstPage.close();

  const page = await freshReadingPage(browser, origin);
  const image = await page.evaluate(timeReadings, { kind: 'image', runs: 3, lines: pageLines });
  const pdf = await page.evaluate(timeReadings, { kind: 'pdf', runs: 10, pdfBase64 });
  const rutPhoto = await page.evaluate(timeRutReadings, { kind: 'image', runs: 3, lines: rutPageLines });
  const rutDocument = await page.evaluate(timeRutReadings, { kind: 'pdf', runs: 10, pdfBase64: rutPdfBase64 });

  const ms = (value) => `${Math.round(value).toLocaleString('en-US')} ms`;
  const imageMedian = median([...image.times].sort((a, b) => a - b));
  const pdfMedian = median([...pdf.times].sort((a, b) => a - b));
  const rutPhotoMedian = median([...rutPhoto.times].sort((a, b) => a - b));
  const rutPdfMedian = median([...rutDocument.times].sort((a, b) => a - b));
  console.log(`Chromium ${browser.version()}, reading page built in ${outDir}`);
  console.log(`Image 1,700 x 2,200 recognised (median of 3):  ${ms(imageMedian)}  target < ${ms(targets.imageMs)}: ${verdict(imageMedian, targets.imageMs)}`);
  console.log(`PDF of 5 pages, text (median of 10):           ${ms(pdfMedian)}  target < ${ms(targets.pdfMs)}: ${verdict(pdfMedian, targets.pdfMs)}`);
  console.log(`RUT photo 3,024 x 4,032 JPEG of ${Math.round(rutPhoto.bytes / 1024).toLocaleString('en-US')} KiB read (median of 3): ${ms(rutPhotoMedian)}  target < ${ms(targets.imageMs)}: ${verdict(rutPhotoMedian, targets.imageMs)}`);
  console.log(`RUT PDF, first 3 of 4 pages read (median of 10):  ${ms(rutPdfMedian)}  target < ${ms(targets.pdfMs)}: ${verdict(rutPdfMedian, targets.pdfMs)}`);
  console.log(`First image reading, recogniser loaded:         ${ms(firstImage.times[0])}`);
  console.log(`First PDF reading, pdf.js loaded:               ${ms(firstPdf.times[0])}`);
  console.log(`Fields read from the image: ${JSON.stringify(image.fields)}`);
  console.log(`Fields read from the PDF:   ${JSON.stringify(pdf.fields)}`);
  console.log(`RUT fields from the photo: ${JSON.stringify(rutPhoto.fields)}`);
  console.log(`RUT fields from the PDF:   ${JSON.stringify(rutDocument.fields)}`);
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
