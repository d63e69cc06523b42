// Benchmark (not a test): the sales report in the built app over a year of 20,000 sales,
// 50,000 lines and 1,000 returns, opened by the demo owner in Debian's Chromium through
// Playwright. Prints the time from the report's request to the list and cards drawn (median of 5
// loads; target <= 700 ms) with its parts (the server's wait, the body's arrival, the page's work
// after it, the bytes on the wire), from a keystroke in the search to its count drawn
// (median and p95 of 30; target p95 <= 50 ms) and from "Descargar Excel" to the download (median
// of 3; target <= 3,000 ms). It starts its own stand-in and preview server on the suite's ports, so run it
// holding the end-to-end lock: `flock /tmp/tendral-e2e.lock node bench/salesReportPage.bench.mjs`.
/* global window, document, requestAnimationFrame, MutationObserver -- the measuring functions run in the page. */
import { chromium } from 'playwright-core';
import { chromiumOptions, median, ownerSession, percentile, signedInContext, startAppServers, verdict } from './browserBench.mjs';
import { catalogTenantId, defaultStandinOrigin, restoreDemoFixture } from './catalogFixture.mjs';

const year = { days: 365, sales: 20_000, lines: 50_000, returns: 1_000, cancelled: 20, seed: 2026 };
const loads = 5;
const keystrokes = 30;
const downloads = 3;
const targets = { cardsMs: 700, keystrokeMs: 50, downloadMs: 3_000 };
const panel = '.workspace-panel-reporte-ventas:not([hidden])';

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

async function timeDraw(page, action) {
  await page.evaluate(watchNextDraw, panel);
  const finished = page.waitForEvent('requestfinished', { predicate: (request) => request.method() === 'GET' && request.url().includes('/v1/reports/sales?'), timeout: 60_000 });
  await action();
  const drawn = await page.evaluate(() => window.__drawn);
  return { ...drawn, ...(await answerParts(await finished)) };
}

// One keystroke in the search: from its keydown to the frame after the count changed.
async function timeKeystroke(page, key) {
  await page.evaluate((panelSelector) => {
    const count = document.querySelector(`${panelSelector} [data-testid="sales-report-count"]`);
    const before = count.textContent;
    window.__keystroke = new Promise((resolve, reject) => {
      let pressedAt;
      document.addEventListener('keydown', () => (pressedAt = performance.now()), { capture: true, once: true });
      const observer = new MutationObserver(() => {
        if (count.textContent === before || pressedAt === undefined) return;
        observer.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - pressedAt));
      });
      observer.observe(count, { childList: true, characterData: true, subtree: true });
      setTimeout(() => reject(new Error(`the count stayed "${before}"`)), 10_000);
    });
  }, panel);
  await page.keyboard.press(key);
  return page.evaluate(() => window.__keystroke);
}

const stopServers = await startAppServers();
let browser;
try {
  const period = await generateYear();
  browser = await chromium.launch(chromiumOptions);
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
  const counted = await report.getByTestId('sales-report-count').innerText();
  const medianOf = (key) => median(draws.map((draw) => draw[key]).sort((a, b) => a - b));
  const cards = draws.map((draw) => draw.cardsMs).sort((a, b) => a - b);
  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
  console.log(
    `${year.sales.toLocaleString('en-US')} sales, ${year.lines.toLocaleString('en-US')} lines, ${year.returns.toLocaleString('en-US')} returns (${period.from} to ${period.to}; "${counted}"):` +
      ` request to list and cards drawn median ${median(cards).toFixed(0)} ms (runs ${cards.map((ms) => ms.toFixed(0)).join(', ')};` +
      ` target <= ${targets.cardsMs} ms, ${verdict(median(cards), targets.cardsMs)})`,
  );
  console.log(
    `  of which: server's wait median ${medianOf('serverMs').toFixed(0)} ms, body's arrival ${medianOf('bodyMs').toFixed(0)} ms,` +
      ` page after the answer ${medianOf('pageMs').toFixed(0)} ms; body ${megabytes(draws[0].wireBytes)} MB on the wire (encoding ${draws[0].encoding})`,
  );

  // Letters that narrow the year, each undone by Backspace: every keystroke changes the count.
  await report.getByTestId('sales-report-search').getByRole('searchbox').click();
  const letters = ['z', 'x', 'q', 'k', 'w', 'j', 'v', 'y', 'h', 'f', 'p', 'b', 'g'];
  const times = [];
  for (let at = 0; times.length < keystrokes; at += 1) {
    times.push(await timeKeystroke(page, letters[at % letters.length]));
    times.push(await timeKeystroke(page, 'Backspace'));
  }
  times.sort((a, b) => a - b);
  const p95 = percentile(times, 0.95);
  console.log(
    `keystroke in the search to its count drawn: median ${median(times).toFixed(0)} ms, p95 ${p95.toFixed(0)} ms over ${times.length}` +
      ` (target p95 <= ${targets.keystrokeMs} ms, ${verdict(p95, targets.keystrokeMs)})`,
  );

  const downloadTimes = [];
  for (let run = 0; run < downloads; run += 1) {
    const startedAt = Date.now();
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 60_000 }), report.getByRole('button', { name: 'Descargar Excel' }).click()]);
    downloadTimes.push(Date.now() - startedAt);
    await download.delete();
  }
  downloadTimes.sort((a, b) => a - b);
  console.log(
    `"Descargar Excel" to the download: median ${median(downloadTimes)} ms (runs ${downloadTimes.join(', ')};` +
      ` target <= ${targets.downloadMs} ms, ${verdict(median(downloadTimes), targets.downloadMs)})`,
  );
  await context.close();
  await restoreDemoFixture(defaultStandinOrigin);
} finally {
  await browser?.close();
  stopServers();
}
