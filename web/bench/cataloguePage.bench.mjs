// Benchmark (not a test): the catalogue page in the built app at 5,000 products and three price
// lists, driven by Playwright in Debian's Chromium. Prints the time from the bootstrap's answer to
// the drawn table (median of 5 fresh loads; target <= 1,500 ms) and from a keystroke in "Buscar
// artículo" to the updated "<n> referencias" (median and p95 of 30; target p95 <= 200 ms).
// It starts its own stand-in and preview server on the suite's ports, so run it holding the
// end-to-end lock: `flock /tmp/tendral-e2e.lock node bench/cataloguePage.bench.mjs`.
/* global window, document, requestAnimationFrame, MutationObserver -- the measuring functions run in the page. */
import { chromium } from 'playwright-core';
import { chromiumOptions, median, ownerSession, percentile, signedInContext, startAppServers } from './browserBench.mjs';
import { defaultStandinOrigin, restoreDemoFixture, seedCatalogFixture } from './catalogFixture.mjs';

const loads = 5;
const keystrokes = 30;
const drawTargetMs = 1_500;
const keystrokeTargetMs = 200;

// In the page: the time of the first frame that holds table rows.
function watchFirstRows() {
  window.__firstRowsAt = undefined;
  const check = () => {
    if (document.querySelector('.workspace-panel-inventario table tbody tr')) window.__firstRowsAt = performance.now();
    else requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

async function openCatalogue(browser, session) {
  const context = await signedInContext(browser, session);
  const page = await context.newPage();
  await page.goto('/');
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Inventario', exact: true }).waitFor();
  await page.evaluate(watchFirstRows);
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Inventario', exact: true }).click();
  await page.waitForFunction(() => window.__firstRowsAt !== undefined, null, { timeout: 60_000 });
  const drawMs = await page.evaluate(() => {
    const answer = performance.getEntriesByType('resource').find((entry) => entry.name.includes('/v1/inventory/bootstrap'));
    return window.__firstRowsAt - answer.responseEnd;
  });
  return { context, page, drawMs };
}

// One keystroke: from its keydown to the frame after the heading changed.
async function timeKeystroke(page, key) {
  await page.evaluate(() => {
    const heading = document.querySelector('.workspace-panel-inventario h2');
    const before = heading.textContent;
    window.__keystroke = new Promise((resolve) => {
      let pressedAt;
      document.addEventListener('keydown', () => (pressedAt = performance.now()), { capture: true, once: true });
      const observer = new MutationObserver(() => {
        if (heading.textContent === before || pressedAt === undefined) return;
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - pressedAt));
      });
      observer.observe(heading, { childList: true, characterData: true, subtree: true });
    });
  });
  await page.keyboard.press(key);
  return page.evaluate(() => window.__keystroke);
}

const stopServers = await startAppServers();
let browser;
try {
  const { productCount } = await seedCatalogFixture(defaultStandinOrigin, { productCount: 5_000 });
  browser = await chromium.launch(chromiumOptions);

  const draws = [];
  let last;
  for (let run = 0; run < loads; run += 1) {
    if (last) await last.context.close();
    last = await openCatalogue(browser, await ownerSession());
    draws.push(last.drawMs);
  }
  draws.sort((a, b) => a - b);
  const drawMedian = median(draws);
  console.log(
    `${productCount.toLocaleString('en-US')} products, 3 lists: bootstrap answer to drawn table median ${drawMedian.toFixed(0)} ms` +
      ` (runs ${draws.map((ms) => ms.toFixed(0)).join(', ')}; target <= ${drawTargetMs} ms${drawMedian <= drawTargetMs ? ', met' : ', MISSED'})`,
  );

  // Letters that narrow the list, each undone by Backspace: every keystroke changes the count.
  const search = last.page.getByRole('searchbox', { name: 'Buscar artículo' });
  await search.click();
  const letters = ['x', 'z', 'k', 'w', 'q', 'j', 'v', 'y', 'h', 'f', 'p', 'b', 'u', 'g', 'n'];
  const times = [];
  for (let at = 0; times.length < keystrokes; at += 1) {
    times.push(await timeKeystroke(last.page, letters[at % letters.length]));
    times.push(await timeKeystroke(last.page, 'Backspace'));
  }
  times.sort((a, b) => a - b);
  const p95 = percentile(times, 0.95);
  console.log(
    `keystroke in "Buscar artículo" to "<n> referencias": median ${median(times).toFixed(0)} ms, p95 ${p95.toFixed(0)} ms over ${times.length}` +
      ` (target p95 <= ${keystrokeTargetMs} ms${p95 <= keystrokeTargetMs ? ', met' : ', MISSED'})`,
  );
  await last.context.close();
  await restoreDemoFixture(defaultStandinOrigin);
} finally {
  await browser?.close();
  stopServers();
}
