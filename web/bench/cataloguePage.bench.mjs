// Benchmark (not a test): the catalogue page in the built app at 5,000 products and three price
// lists, in Debian's Chromium through Playwright and in the desktop window through WebKitWebDriver.
// Prints the time from the bootstrap's answer to the drawn table (in Chromium the median of 5
// fresh loads, in the window its one load after the sign-in; target <= 1,500 ms) and from a
// keystroke in "Buscar artículo" to the updated "<n> referencias" (median and p95 of 30; target
// p95 <= 200 ms). It starts its own stand-in and preview server on the suite's ports, so run it
// holding the end-to-end lock; the window embeds the web app at build time, so build the program
// first (or pass --skip-window):
//   flock /tmp/tendral-build.lock nice cmake --build /work/main/build -j4
//   flock /tmp/tendral-e2e.lock node bench/cataloguePage.bench.mjs [--skip-window]
/* global window, document, requestAnimationFrame -- the measuring functions run in the page. */
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { demoOwner, signIn } from '../../tests/e2e_desktop/webapp_sign_in.mjs';
import { waitFor } from '../../tests/e2e_desktop/webdriver_harness.mjs';
import { chromiumOptions, median, ownerSession, percentile, signedInContext, startAppServers } from './browserBench.mjs';
import { defaultStandinOrigin, restoreDemoFixture, seedCatalogFixture } from './catalogFixture.mjs';
import { keystrokeTimes, pressInChromium, pressInWindow } from './keystrokeBench.mjs';
import { atWindowSignIn, runWindowHalf, windowHalfArguments } from './windowBench.mjs';

const loads = 5;
const keystrokes = 30;
const drawTargetMs = 1_500;
const keystrokeTargetMs = 200;
const heading = '.workspace-panel-inventario h2';
// Letters that narrow the list, each undone by Backspace: every keystroke changes the count.
const letters = ['x', 'z', 'k', 'w', 'q', 'j', 'v', 'y', 'h', 'f', 'p', 'b', 'u', 'g', 'n'];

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
  return { context, page, drawMs: await page.evaluate(drawnAfterAnswer) };
}

// In the page: from the bootstrap's answer to the frame that held the first rows.
function drawnAfterAnswer() {
  const answer = performance.getEntriesByType('resource').find((entry) => entry.name.includes('/v1/inventory/bootstrap'));
  return window.__firstRowsAt - answer.responseEnd;
}

function printDraw(productCount, draws) {
  const drawMedian = median(draws);
  console.log(
    `  ${productCount.toLocaleString('en-US')} products, 3 lists: bootstrap answer to drawn table ${draws.length > 1 ? 'median ' : ''}${drawMedian.toFixed(0)} ms` +
      ` (${draws.length > 1 ? `runs ${draws.map((ms) => ms.toFixed(0)).join(', ')}; ` : ''}target <= ${drawTargetMs} ms${drawMedian <= drawTargetMs ? ', met' : ', MISSED'})`,
  );
}

function printKeystrokes(times) {
  const p95 = percentile(times, 0.95);
  console.log(
    `  keystroke in "Buscar artículo" to "<n> referencias": median ${median(times).toFixed(0)} ms, p95 ${p95.toFixed(0)} ms over ${times.length}` +
      ` (target p95 <= ${keystrokeTargetMs} ms${p95 <= keystrokeTargetMs ? ', met' : ', MISSED'})`,
  );
}

async function inChromium(productCount) {
  const browser = await chromium.launch(chromiumOptions);
  try {
    const draws = [];
    let last;
    for (let run = 0; run < loads; run += 1) {
      if (last) await last.context.close();
      last = await openCatalogue(browser, await ownerSession());
      draws.push(last.drawMs);
    }
    console.log('Chromium:');
    printDraw(productCount, draws.sort((a, b) => a - b));
    await last.page.getByRole('searchbox', { name: 'Buscar artículo' }).click();
    printKeystrokes(await keystrokeTimes(letters, keystrokes, pressInChromium(last.page, heading)));
    await last.context.close();
  } finally {
    await browser.close();
  }
}

// Runs under a display (xvfb-run), against the stand-in that the Chromium half started.
async function inWindow(productCount) {
  await atWindowSignIn(async (page) => {
    await signIn(page, demoOwner);
    await page.run(`(${watchFirstRows.toString()})();`);
    const inventory = await page.pick('return [...document.querySelectorAll(".workspace-sidebar nav button")].find((entry) => entry.textContent.trim() === "Inventario") ?? null;');
    await inventory.click();
    await waitFor(() => page.run('return window.__firstRowsAt !== undefined;'), 'the catalogue', 60_000);
    console.log('\nDesktop window (WebKitGTK):');
    printDraw(productCount, [await page.run(`return (${drawnAfterAnswer.toString()})();`)]);
    const search = await page.find('.workspace-panel-inventario input[type="search"]');
    await search.click();
    printKeystrokes(await keystrokeTimes(letters, keystrokes, pressInWindow(page, search, heading)));
  });
}

const windowArguments = windowHalfArguments();
if (windowArguments) {
  await inWindow(Number(windowArguments[0]));
} else {
  const stopServers = await startAppServers();
  try {
    const { productCount } = await seedCatalogFixture(defaultStandinOrigin, { productCount: 5_000 });
    await inChromium(productCount);
    await runWindowHalf(fileURLToPath(import.meta.url), [String(productCount)]);
    await restoreDemoFixture(defaultStandinOrigin);
  } finally {
    stopServers();
  }
}
