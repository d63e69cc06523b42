// End-to-end test of the document readers in the real WebKitGTK window.
//
// WebKitWebDriver launches the test flavour of the program that embeds the
// document-reading page (web/e2e/document-reading/, built with the readers'
// worker, engine, language data and fonts), so the window's security policy,
// its frozen Object.prototype and the embedded files are the ones the product
// uses. The page draws a resolution on a canvas and reads it by text
// recognition; the program prints the same lines into a PDF, which the page
// reads by its text. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node document_reading_e2e.mjs --program P --artifacts DIR

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { checkReport, freshHome, keepScreenshot, openSession, readOptions, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });

const lines = [
  'Resolución de autorización de numeración No. 18764012345678',
  'Prefijo: SETP',
  'Rango autorizado desde 1 hasta 5.000',
  'Fecha de inicio: 2024-01-15',
  'Fecha de vencimiento: 15/01/2026',
];
const expected = {
  authorizationNumber: '18764012345678',
  prefix: 'SETP',
  rangeFrom: 1,
  rangeTo: 5000,
  validFrom: '2024-01-15',
  validUntil: '2026-01-15',
};

const { check, fail, finish } = checkReport();

// A reading takes longer than one WebDriver script may run: start it, then ask for its outcome.
async function readInPage(page, makeFile, ...args) {
  await page.run(`window.readingOutcome = null;
    Promise.resolve().then(() => (${makeFile})(...arguments)).then((file) => tendralReading.readResolutionDocument(file))
      .then((fields) => { window.readingOutcome = { fields }; }, (failure) => { window.readingOutcome = { failure: String(failure) }; });`, ...args);
  const outcome = await waitFor(() => page.run('return window.readingOutcome;'), 'the reading to end', 120000);
  assert.deepEqual(outcome, { fields: expected });
}

async function readBothKinds(base, printed) {
  const page = await openSession(base, program, 'return document.body?.dataset.ready === "true";');
  try {
    await check('the reading page runs under the frozen Object.prototype on tendral://localhost', async () => {
      const facts = await page.run('return { frozen: Object.isFrozen(Object.prototype), href: location.href };');
      assert.equal(facts.frozen, true);
      assert.match(facts.href, /^tendral:\/\/localhost\//);
    });

    await check('an image drawn in the window is read by text recognition', async () => {
      await readInPage(page, '(lines) => tendralReading.drawnDocument("resolucion.png", lines)', lines);
    });

    await check('a PDF printed by the program is read by its text', async () => {
      await page.run('tendralReading.showLines(arguments[0]);', lines);
      assert.deepEqual(await page.invoke('desktop_print_inventory_ticket', {}), { ok: null });
      const pdf = fs.readFileSync(printed);
      assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');
      await readInPage(page, '(base64) => tendralReading.fileFromBase64("resolucion.pdf", base64, "application/pdf")', pdf.toString('base64'));
    });

    await check('the window\'s policy refused nothing while the readers worked', async () => {
      assert.deepEqual(await page.run('return tendralReading.refused();'), []);
    });

    await check('a screenshot of the reading page is kept', async () => {
      const png = keepScreenshot(artifacts, 'document-reading.png', await page.screenshot());
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
    });
  } finally {
    await page.close();
  }
}

const fresh = freshHome();
const printed = path.join(fresh.dirs.home, 'resolucion.pdf');
try {
  await withDriver({ ...fresh.env, TENDRAL_TEST_PRINT_TO: printed }, fail, (base) => readBothKinds(base, printed));
} finally {
  await fresh.remove();
}
finish('document reading');
