// Benchmark (not a test): the sales report in the built app over a year of 20,000 sales,
// 50,000 lines and 1,000 returns, opened by the demo owner in Debian's Chromium through
// Playwright and in the desktop window through WebKitWebDriver. Prints the time from the report's
// request to the list and cards drawn (median of 5 loads; target <= 700 ms) with its parts (the
// server's wait, the body's arrival and the bytes on the wire where the engine tells them, the
// page's work after the answer), from a keystroke in the search to its count drawn (median and p95
// of 30; target p95 <= 50 ms) and, in Chromium, from "Descargar Excel" to the download (median
// of 3; target <= 3,000 ms). It starts its own stand-in and preview server on the suite's ports,
// so run it holding the end-to-end lock; the window embeds the web app at build time, so build the
// program first (or pass --skip-window):
//   flock /tmp/tendral-build.lock nice cmake --build /work/main/build -j4
//   flock /tmp/tendral-e2e.lock node bench/salesReportPage.bench.mjs [--skip-window]
/* global window, document, requestAnimationFrame, HTMLInputElement -- the measuring functions run in the page. */
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { demoOwner, signIn } from '../../tests/e2e_desktop/webapp_sign_in.mjs';
import { waitFor } from '../../tests/e2e_desktop/webdriver_harness.mjs';
import { chromiumOptions, median, ownerSession, percentile, signedInContext, startAppServers, verdict } from './browserBench.mjs';
import { catalogTenantId, defaultStandinOrigin, restoreDemoFixture } from './catalogFixture.mjs';
import { keystrokeTimes, pressInChromium, pressInWindow } from './keystrokeBench.mjs';
import { atWindowSignIn, runWindowHalf, windowHalfArguments } from './windowBench.mjs';

const year = { days: 365, sales: 20_000, lines: 50_000, returns: 1_000, cancelled: 20, seed: 2026 };
const loads = 5;
const keystrokes = 30;
const downloads = 3;
const targets = { cardsMs: 700, keystrokeMs: 50, downloadMs: 3_000 };
const panel = '.workspace-panel-reporte-ventas:not([hidden])';
const count = `${panel} [data-testid="sales-report-count"]`;
// The letters typed in the search, each undone by Backspace: every keystroke changes the count.
const letters = ['z', 'x', 'q', 'k', 'w', 'j', 'v', 'y', 'h', 'f', 'p', 'b', 'g'];

async function generateYear() {
  const response = await fetch(`${defaultStandinOrigin}/__standin/sales-history`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ tenantId: catalogTenantId, ...year }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the year of sales: ${response.status}`);
  return response.json();
}

// In the page: the first frame, after the next report answer, whose list holds rows and whose
// count is drawn; answers that frame's time from the request's start and from the answer's end.
function watchNextDraw(panelSelector) {
  const answered = performance.getEntriesByType('resource').filter((entry) => entry.name.includes('/v1/reports/sales?')).length;
  window.__drawn = new Promise((resolve) => {
    const check = () => {
      const answers = performance.getEntriesByType('resource').filter((entry) => entry.name.includes('/v1/reports/sales?'));
      const root = document.querySelector(panelSelector);
      const count = root?.querySelector('[data-testid="sales-report-count"]')?.textContent ?? '';
      const rows = root?.querySelector('[data-testid="sales-list-panel"] tbody tr[aria-rowindex]');
      const kpi = root?.querySelector('[data-testid="sales-kpis"] [data-kpi="Ventas netas"] strong')?.textContent ?? '';
      if (answers.length > answered && rows && / tickets? · /.test(count) && kpi.startsWith('$')) {
        const answer = answers.at(-1);
        const drawnAt = performance.now();
        resolve({
          cardsMs: drawnAt - answer.startTime,
          pageMs: drawnAt - answer.responseEnd,
        });
      } else {
        requestAnimationFrame(check);
      }
    };
    requestAnimationFrame(check);
  });
}

// The report answer's parts as the browser saw them (the page's own timings hide them across
// origins): the server's wait, the body's arrival, its bytes on the wire and their encoding.
async function answerParts(request) {
  const timing = request.timing();
  const sizes = await request.sizes();
  const encoding = (await request.response()).headers()['content-encoding'] ?? 'none';
  return { serverMs: timing.responseStart - timing.requestStart, bodyMs: timing.responseEnd - timing.responseStart, wireBytes: sizes.responseBodySize, encoding };
}

function printLoads(draws, counted, parts) {
  const cards = draws.map((draw) => draw.cardsMs).sort((a, b) => a - b);
  console.log(
    `  request to list and cards drawn median ${median(cards).toFixed(0)} ms (runs ${cards.map((ms) => ms.toFixed(0)).join(', ')};` +
      ` target <= ${targets.cardsMs} ms, ${verdict(median(cards), targets.cardsMs)}; "${counted}")`,
  );
  console.log(`  of which: ${parts}`);
}

const medianOf = (draws, key) => median(draws.map((draw) => draw[key]).sort((a, b) => a - b));

function printKeystrokes(times) {
  const p95 = percentile(times, 0.95);
  console.log(
    `  keystroke in the search to its count drawn: median ${median(times).toFixed(0)} ms, p95 ${p95.toFixed(0)} ms over ${times.length}` +
      ` (target p95 <= ${targets.keystrokeMs} ms, ${verdict(p95, targets.keystrokeMs)})`,
  );
}

async function timeDraw(page, action) {
  await page.evaluate(watchNextDraw, panel);
  const finished = page.waitForEvent('requestfinished', { predicate: (request) => request.method() === 'GET' && request.url().includes('/v1/reports/sales?'), timeout: 60_000 });
  await action();
  const drawn = await page.evaluate(() => window.__drawn);
  return { ...drawn, ...(await answerParts(await finished)) };
}

// In the page: starts the next load, by the period's first day when given, else by "Actualizar
// reporte", and answers the draw that watchNextDraw waits for.
function nextLoad(panelSelector, from) {
  const root = document.querySelector(panelSelector);
  if (from) {
    const label = [...root.querySelectorAll('label')].find((entry) => entry.textContent.trim() === 'Desde');
    const field = label.control;
    // As typing would: React reads the value the input event carries.
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, from);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  } else {
    [...root.querySelectorAll('button')].find((button) => button.textContent.trim() === 'Actualizar reporte').click();
  }
  return window.__drawn;
}

async function inChromium(period) {
  const browser = await chromium.launch(chromiumOptions);
  try {
    const context = await signedInContext(browser, await ownerSession());
    const page = await context.newPage();
    await page.goto('/');
    const nav = page.getByRole('navigation', { name: 'Módulos del punto de venta' });
    await nav.getByRole('button', { name: 'Reporte de ventas', exact: true }).click();
    const report = page.locator(panel);
    await report.getByTestId('sales-report-count').filter({ hasText: / · / }).waitFor({ timeout: 60_000 });
    await report.getByRole('group', { name: 'Periodo de ventas' }).getByRole('button', { name: 'Otras fechas' }).click();

    const draws = [await timeDraw(page, () => report.getByLabel('Desde', { exact: true }).fill(period.from))];
    while (draws.length < loads) draws.push(await timeDraw(page, () => report.getByRole('button', { name: 'Actualizar reporte' }).click()));
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
    console.log('Chromium:');
    printLoads(
      draws,
      await report.getByTestId('sales-report-count').innerText(),
      `server's wait median ${medianOf(draws, 'serverMs').toFixed(0)} ms, body's arrival ${medianOf(draws, 'bodyMs').toFixed(0)} ms,` +
        ` page after the answer ${medianOf(draws, 'pageMs').toFixed(0)} ms; body ${megabytes(draws[0].wireBytes)} MB on the wire (encoding ${draws[0].encoding})`,
    );

    await report.getByTestId('sales-report-search').getByRole('searchbox').click();
    printKeystrokes(await keystrokeTimes(letters, keystrokes, pressInChromium(page, count)));

    const downloadTimes = [];
    for (let run = 0; run < downloads; run += 1) {
      const startedAt = Date.now();
      const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60_000 }), report.getByRole('button', { name: 'Descargar Excel' }).click()]);
      downloadTimes.push(Date.now() - startedAt);
      await download.delete();
    }
    downloadTimes.sort((a, b) => a - b);
    console.log(
      `  "Descargar Excel" to the download: median ${median(downloadTimes)} ms (runs ${downloadTimes.join(', ')};` +
        ` target <= ${targets.downloadMs} ms, ${verdict(median(downloadTimes), targets.downloadMs)})`,
    );
    await context.close();
  } finally {
    await browser.close();
  }
}

// Runs under a display (xvfb-run), against the stand-in that the Chromium half started. The
// window saves a workbook through its own dialog, which this does not drive.
async function inWindow(from) {
  await atWindowSignIn(async (page) => {
    await signIn(page, demoOwner);
    const button = (scope, text) =>
      page.pick('return [...document.querySelectorAll(arguments[0])].find((entry) => entry.textContent.trim() === arguments[1]) ?? null;', scope, text);
    await (await button('.workspace-sidebar nav button', 'Reporte de ventas')).click();
    await waitFor(() => page.run('return / · /.test(document.querySelector(arguments[0])?.textContent ?? "");', count), 'the report', 60_000);
    await (await button(`${panel} button`, 'Otras fechas')).click();
    const draws = [];
    while (draws.length < loads) {
      await page.run(`(${watchNextDraw.toString()})(arguments[0]);`, panel);
      draws.push(await page.run(`return (${nextLoad.toString()})(...arguments);`, panel, draws.length === 0 ? from : ''));
    }
    console.log('\nDesktop window (WebKitGTK):');
    const counted = await page.run('return document.querySelector(arguments[0]).textContent;', count);
    printLoads(draws, counted, `page after the answer ${medianOf(draws, 'pageMs').toFixed(0)} ms (the engine hides the server's wait and the body's arrival across origins)`);

    const search = await page.find(`${panel} [data-testid="sales-report-search"] input`);
    await search.click();
    printKeystrokes(await keystrokeTimes(letters, keystrokes, pressInWindow(page, search, count)));
  });
}

const windowArguments = windowHalfArguments();
if (windowArguments) {
  await inWindow(windowArguments[0]);
} else {
  const stopServers = await startAppServers();
  try {
    const period = await generateYear();
    console.log(`${year.sales.toLocaleString('en-US')} sales, ${year.lines.toLocaleString('en-US')} lines, ${year.returns.toLocaleString('en-US')} returns (${period.from} to ${period.to})`);
    await inChromium(period);
    await runWindowHalf(fileURLToPath(import.meta.url), [period.from]);
    await restoreDemoFixture(defaultStandinOrigin);
  } finally {
    stopServers();
  }
}
