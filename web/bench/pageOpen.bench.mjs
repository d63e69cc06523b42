// Benchmark (not a test): opening every workspace task, in Debian's Chromium through Playwright
// and in the desktop window through WebKitWebDriver. The demo owner signs in on the sign-in
// screen; a second after the workspace shows, each task of the task menu is opened (first open),
// its tab closed, and the task opened again. Per task it prints the time from the click to the
// content drawn (target <= 100 ms), from the click to the page's first data request (target <= 50
// ms) and how much of the first time the page spent waiting for answers of the services. It starts
// its own stand-in and preview server on the suite's ports, so run it holding the end-to-end lock.
// The window embeds the web app at build time, so build the program first:
//   flock /tmp/tendral-build.lock nice cmake --build /work/main/build -j4
//   flock /tmp/tendral-e2e.lock node bench/pageOpen.bench.mjs [--skip-window]
/* global window, document, requestAnimationFrame -- the measuring functions run in the page. */
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { demoOwner, signIn } from '../../tests/e2e_desktop/webapp_sign_in.mjs';
import { appOrigin, chromiumOptions, startAppServers, verdict } from './browserBench.mjs';
import { atWindowSignIn, runWindowHalf, windowHalfArguments } from './windowBench.mjs';

const targets = { contentMs: 100, requestMs: 50 };
// Long enough for a page to have asked for everything it shows on opening.
const quietMs = 400;

// In the page: notes every fetch with its start and the arrival of its answer; the resource
// timeline adds what a client that kept its own reference to fetch asks for. Also notes when a
// data change is announced: in the window the sync engine's 15-s run announces one, and every
// open page reloads on it.
function watchRequests() {
  if (window.__pageOpenRequests) return;
  const requests = [];
  window.__pageOpenRequests = requests;
  window.__pageOpenChanges = [];
  window.addEventListener('tendral:tenant-data-change', () => window.__pageOpenChanges.push(performance.now()));
  performance.setResourceTimingBufferSize(100_000);
  const original = window.fetch;
  window.fetch = function watchedFetch(input, init) {
    const entry = { url: String(typeof input === 'object' && 'url' in input ? input.url : input), start: performance.now(), end: null };
    requests.push(entry);
    return original.call(window, input, init).finally(() => (entry.end = performance.now()));
  };
}

// In the page: opens the task through the task menu and answers, from the click, when the
// active panel showed its content (no loading card, nothing asked for or arriving since, and
// so for quietMs), when the first request to the services left and how long such requests
// were under way up to the content. The reload of a data change announced during the open is
// not the opening's: its requests are left out, and the open says it was refreshed.
async function openTask(label, quiet) {
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const launcher = document.querySelector('.workspace-launcher-button');
  if (launcher.getAttribute('aria-expanded') !== 'true') launcher.click();
  let item;
  for (let tries = 0; !item && tries < 100; tries += 1) {
    await frame();
    item = [...document.querySelectorAll('.workspace-task-menu [role="menuitem"]')].find((button) => button.querySelector('span')?.textContent === label);
  }
  if (!item) throw new Error(`"${label}" is not in the task menu`);
  const ignored = /\/v1\/offline\/|\/health\/|\/__standin\//;
  const watched = window.__pageOpenRequests;
  const from = watched.length;
  const clickedAt = performance.now();
  item.click();
  const changedAt = () => window.__pageOpenChanges.find((time) => time >= clickedAt) ?? Infinity;
  const since = () => [
    ...watched.slice(from).map((entry) => ({ url: entry.url, start: entry.start, end: entry.end ?? Infinity })),
    ...performance
      .getEntriesByType('resource')
      .filter((entry) => entry.startTime >= clickedAt)
      .map((entry) => ({ url: entry.name, start: entry.startTime, end: entry.responseEnd })),
  ].filter((request) => !ignored.test(request.url) && request.start < changedAt());
  const drawn = () => {
    const panel = document.querySelector('.workspace-panel:not([hidden])');
    const tab = panel && document.getElementById(panel.getAttribute('aria-labelledby'));
    return Boolean(tab?.textContent.includes(label) && !panel.querySelector('.module-loading, [aria-busy="true"]') && panel.textContent.trim());
  };
  let stableSince = null;
  for (;;) {
    await frame();
    const now = performance.now();
    const requests = since();
    const activity = Math.max(clickedAt, ...requests.flatMap((request) => [request.start, request.end]));
    if (!drawn() || activity >= now) stableSince = null;
    else if (stableSince === null || stableSince < activity) stableSince = now;
    if (stableSince !== null && now - stableSince >= quiet) {
      // By scheme and host: the window's own scheme has no origin of its own to compare.
      const place = (address) => `${address.protocol}//${address.host}`;
      const data = requests.filter((request) => place(new URL(request.url, window.location.href)) !== place(window.location));
      let waiting = 0;
      let coveredTo = clickedAt;
      for (const request of [...data].sort((a, b) => a.start - b.start)) {
        const start = Math.max(request.start, coveredTo);
        const end = Math.min(request.end, stableSince);
        if (end > start) waiting += end - start;
        coveredTo = Math.max(coveredTo, Math.min(request.end, stableSince));
      }
      const first = data.length ? Math.min(...data.map((request) => request.start)) - clickedAt : null;
      return {
        contentMs: stableSince - clickedAt,
        firstRequestMs: first,
        waitingMs: waiting,
        requests: new Set(data.map((request) => request.url)).size,
        refreshed: changedAt() < Infinity,
      };
    }
    if (now - clickedAt > 20_000) throw new Error(`"${label}" did not settle: drawn ${drawn()}, ${requests.length} requests`);
  }
}

// In the page: closes every tab of the task and answers the labels of the task menu.
async function closeTabsOf(label) {
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const ofTask = (button) => new RegExp(`^Cerrar ${label.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}( \\d+)?$`).test(button.getAttribute('aria-label'));
  for (let button; (button = [...document.querySelectorAll('.workspace-tab-close')].find(ofTask)); ) {
    button.click();
    await frame();
  }
  await frame();
}

function menuLabels() {
  const launcher = document.querySelector('.workspace-launcher-button');
  launcher.click();
  return new Promise((resolve) =>
    requestAnimationFrame(() => {
      const labels = [...document.querySelectorAll('.workspace-task-menu [role="menuitem"] span')].map((span) => span.textContent);
      launcher.click();
      resolve(labels);
    }),
  );
}

/** Opens every task first and again through `run` (an in-page call) and answers the rows. */
async function measureTasks(run) {
  const labels = await run(menuLabels);
  const rows = [];
  for (const label of labels) {
    await run(closeTabsOf, label);
    const first = await run(openTask, label, quietMs);
    await run(closeTabsOf, label);
    const again = await run(openTask, label, quietMs);
    await run(closeTabsOf, label);
    rows.push({ label, first, again });
  }
  return rows;
}

const ms = (value) => (value === null ? '—' : `${value.toFixed(0)} ms`);
// A mark on the content time of an open during which a data change was announced.
const content = (open) => `${ms(open.contentMs)}${open.refreshed ? '*' : ' '}`;

function printTable(title, signInMs, rows) {
  console.log(`\n${title}: sign-in to workspace ${signInMs.toFixed(0)} ms`);
  const head = ['task', 'first: content', 'first request', 'waiting', 'again: content', 'first request', 'waiting'];
  const lines = rows.map(({ label, first, again }) => [label, content(first), ms(first.firstRequestMs), ms(first.waitingMs), content(again), ms(again.firstRequestMs), ms(again.waitingMs)]);
  const widths = head.map((_, column) => Math.max(...[head, ...lines].map((line) => line[column].length)));
  for (const line of [head, ...lines]) console.log(line.map((cell, column) => (column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column]))).join('  '));
  const opens = rows.flatMap(({ first, again }) => [first, again]);
  if (opens.some((open) => open.refreshed)) console.log('* a data change was announced during the open; the reload it started is left out');
  const slowest = Math.max(...opens.map((open) => open.contentMs));
  const latestRequest = Math.max(...opens.map((open) => open.firstRequestMs ?? 0));
  console.log(
    `slowest content ${ms(slowest)} (target <= ${targets.contentMs} ms, ${verdict(slowest, targets.contentMs)});` +
      ` latest first request ${ms(latestRequest)} (target <= ${targets.requestMs} ms, ${verdict(latestRequest, targets.requestMs)})`,
  );
}

async function inChromium() {
  const browser = await chromium.launch(chromiumOptions);
  try {
    const context = await browser.newContext({ baseURL: appOrigin, viewport: { width: 1440, height: 900 } });
    await context.addInitScript(watchRequests);
    const page = await context.newPage();
    await page.goto('/');
    await page.locator('input[name="identifier"]').fill(demoOwner.username);
    await page.locator('input[name="password"]').fill(demoOwner.password);
    const submittedAt = Date.now();
    await page.locator('button.auth-submit').click();
    await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).waitFor({ timeout: 60_000 });
    const signInMs = Date.now() - submittedAt;
    await page.waitForTimeout(1000);
    printTable('Chromium', signInMs, await measureTasks((fn, ...args) => page.evaluate(({ source, args: values }) => new Function(`return (${source})(...arguments)`)(...values), { source: fn.toString(), args })));
  } finally {
    await browser.close();
  }
}

// Runs under a display (xvfb-run), against the stand-in that the Chromium half started.
async function inWindow() {
  await atWindowSignIn(async (page) => {
    const submittedAt = Date.now();
    await signIn(page, demoOwner);
    const signInMs = Date.now() - submittedAt;
    await page.run(`return (${watchRequests.toString()})();`);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    printTable('Desktop window (WebKitGTK)', signInMs, await measureTasks((fn, ...args) => page.run(`return (${fn.toString()})(...arguments);`, ...args)));
  });
}

if (windowHalfArguments()) {
  await inWindow();
} else {
  const stopServers = await startAppServers();
  try {
    await inChromium();
    await runWindowHalf(fileURLToPath(import.meta.url));
  } finally {
    stopServers();
  }
}
