// Benchmark (not a test): the catalogue page in the built app at 5,000 products and three price
// lists, driven by Playwright in Debian's Chromium. Prints the time from the bootstrap's answer to
// the drawn table (median of 5 fresh loads; target <= 1,500 ms) and from a keystroke in "Buscar
// artículo" to the updated "<n> referencias" (median and p95 of 30; target p95 <= 200 ms).
// It starts its own stand-in and preview server on the suite's ports, so run it holding the
// end-to-end lock: `flock /tmp/tendral-e2e.lock node bench/cataloguePage.bench.mjs`.
/* global window, document, requestAnimationFrame, MutationObserver -- the measuring functions run in the page. */
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { defaultStandinOrigin, restoreDemoFixture, seedCatalogFixture } from './catalogFixture.mjs';

const webRoot = fileURLToPath(new URL('..', import.meta.url));
const appOrigin = 'http://127.0.0.1:4173';
const loads = 5;
const keystrokes = 30;
const drawTargetMs = 1_500;
const keystrokeTargetMs = 200;
const fixture = JSON.parse(readFileSync(new URL('../../standin/fixtures/demo-tenant.json', import.meta.url), 'utf8'));
const owner = fixture.users[2];

function start(command, args, env = {}) {
  const child = spawn(command, args, { cwd: webRoot, env: { ...process.env, ...env }, stdio: ['ignore', 'ignore', 'inherit'], detached: true });
  return () => {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      // Already gone.
    }
  };
}

async function waitFor(url, timeoutMs = 120_000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {
      // Not listening yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error(`${url} did not answer`);
}

// A hosted session of the owner where the app's client keeps it, with this launch's unlock flag.
async function ownerSession() {
  const response = await fetch(`${defaultStandinOrigin}/auth/v1/token?grant_type=password`, {
    method: 'POST',
    headers: { apikey: fixture.publishableKey, 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: owner.email, password: owner.password }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the owner's session: ${response.status}`);
  return response.json();
}

// In the page: the time of the first frame that holds table rows.
function watchFirstRows() {
  window.__firstRowsAt = undefined;
  const check = () => {
    if (document.querySelector('.workspace-panel-inventario table tbody tr')) window.__firstRowsAt = performance.now();
    else requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

const median = (sorted) => sorted[Math.floor(sorted.length / 2)];
const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.ceil(sorted.length * share) - 1)];

async function openCatalogue(browser, session) {
  const context = await browser.newContext({ baseURL: appOrigin, viewport: { width: 1440, height: 900 } });
  await context.addInitScript((value) => {
    localStorage.setItem('tendral-pos:v1:hosted-session', JSON.stringify(value));
    sessionStorage.setItem('tendral-pos:v1:desktop-launch-unlocked', 'true');
  }, session);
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

const stopStandin = start('node', ['../standin/src/server.mjs'], { STANDIN_PORT: '8787', STANDIN_TEST_CONTROLS: '1' });
const stopPreview = start('sh', ['-c', 'npx vite build --mode e2e --logLevel warn && exec npx vite preview --mode e2e --host 127.0.0.1 --port 4173 --strictPort']);
let browser;
try {
  await waitFor(`${defaultStandinOrigin}/health/live`);
  await waitFor(`${appOrigin}/e2e/harness/index.html`, 180_000);
  const { productCount } = await seedCatalogFixture(defaultStandinOrigin, { productCount: 5_000 });
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu', '--no-first-run'] });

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
  stopPreview();
  stopStandin();
}
