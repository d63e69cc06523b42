// Every workspace task in the desktop window's own engine (WebKitGTK) at a shop's usual display of
// 1366 × 768, held to the checks of the browser suite's layout sweep (web/e2e/layout/): nothing
// wider than its box, no text cut, every control in the kit's type, no two controls on top of each
// other. The owner and an operator with every switch on each sign in and open every task their
// task menu offers; a screenshot of each task is kept in DIR, to be looked at as well.
//
// WebKitWebDriver launches the test flavour with the product web application, with a fresh home and
// the stand-in of the remote services on the build's API origin. Run it under a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" node layout_sweep_e2e.mjs --program P --artifacts DIR --api-origin O --standin S

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { findingLines, layoutFindings } from '../../web/e2e/support/layoutFindings.mjs';
import { signIn } from './webapp_sign_in.mjs';
import { checkReport, freshHome, keepScreenshot, openSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const apiOrigin = options['api-origin'];
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });
// Screenshots of an earlier run would pass for this run's.
for (const kept of fs.readdirSync(artifacts).filter((name) => name.startsWith('layout-sweep-'))) fs.rmSync(path.join(artifacts, kept));

const display = { width: 1366, height: 768 };
const { check, fail, finish } = checkReport();

// The stand-in's demo owner and operator, from its fixture, the one place their passwords live.
const fixture = JSON.parse(fs.readFileSync(new URL('../../standin/fixtures/demo-tenant.json', import.meta.url), 'utf8'));
const demoTenantId = fixture.tenants[0].id;
const person = (username) => fixture.users.find((user) => user.username === username);
const people = [
  { role: 'owner', user: person('direccion') },
  { role: 'operator', user: person('caja') },
];

// Counts the page's requests still on their way, so that a task is measured once its data is in.
const watchRequests = `if (window.__layoutWatch) return true;
  let pending = 0;
  const pageFetch = window.fetch;
  window.fetch = (...args) => {
    pending += 1;
    return pageFetch(...args).finally(() => { pending -= 1; });
  };
  window.__layoutWatch = { pending: () => pending };
  return true;`;

// The task menu's entries by their label, and the menu's own control.
const menuEntry = `const menu = document.querySelector('[role="menu"][aria-label="Abrir tarea"]');
  return (menu && [...menu.querySelectorAll('[role="menuitem"]')].find((item) => (item.querySelector('span')?.textContent ?? item.getAttribute('aria-label')) === arguments[0])) || null;`;

async function openMenu(page) {
  await (await page.find('button[aria-label="Abrir otra tarea"]')).click();
  await waitFor(() => page.run('return Boolean(document.querySelector(\'[role="menu"][aria-label="Abrir tarea"]\'));'), 'the task menu');
}

async function offeredLabels(page) {
  await openMenu(page);
  const labels = await page.run(`return [...document.querySelectorAll('[role="menu"][aria-label="Abrir tarea"] [role="menuitem"] span')].map((span) => span.textContent);`);
  await (await page.find('[role="menuitem"][aria-label="Ocultar menú de tareas"]')).click();
  return labels;
}

// The visible panel's task, once the page has drawn its heading and its requests have come back.
const settledTask = `const panel = document.querySelector('.workspace-panel:not([hidden])');
  if (!panel || panel.querySelector('.module-loading, [aria-busy="true"]') || !panel.querySelector('h1') || window.__layoutWatch.pending() > 0) return null;
  return document.fonts.ready.then(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(() =>
    drawn(panel.className.match(/workspace-panel-(\\S+)$/)[1])))));`;

async function openTask(page, label) {
  await openMenu(page);
  const entry = await waitFor(() => page.pick(menuEntry, label), `"${label}" in the task menu`);
  await entry.click();
  // Facturación is open from the start: the menu then asks how to continue.
  const again = await page.pick(`return [...document.querySelectorAll('dialog[open] button')].find((button) => button.textContent.trim() === 'Seguir en la abierta') || null;`);
  if (again) await again.click();
  return waitFor(() => page.run(settledTask), `the page of "${label}"`, 20000);
}

// The window's page area at the display's size: the window is grown by what its frame takes.
async function fitWindow(page) {
  for (let attempt = 0; attempt < 3; attempt += 1) {
    const inner = await page.run('return { width: innerWidth, height: innerHeight };');
    if (inner.width === display.width && inner.height === display.height) return;
    const outer = await page.windowRect();
    await page.setWindowRect({ width: outer.width + display.width - inner.width, height: outer.height + display.height - inner.height });
  }
  const inner = await page.run('return { width: innerWidth, height: innerHeight };');
  assert.deepEqual(inner, display, 'the window does not show the page at the display\'s size');
}

async function sweep(base, { role, user }) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  try {
    // The assistant's welcome would cover the pages; its own suite shows it.
    await page.run(`localStorage.setItem('tendral-pos:support-widget:v1', '{"hidden":true}');
      localStorage.setItem('tendral-pos:support-welcome:v1:' + encodeURIComponent(arguments[0]), 'true');`, demoTenantId);
    await page.run(watchRequests);
    await fitWindow(page);
    await signIn(page, user);
    const problems = [];
    for (const label of await offeredLabels(page)) {
      const taskId = await openTask(page, label).catch((failure) => {
        problems.push(`${label}: did not open: ${failure.message}`);
        return null;
      });
      if (!taskId) continue;
      keepScreenshot(artifacts, `layout-sweep-${display.width}x${display.height}-${role}-${taskId}.png`, await page.screenshot());
      const findings = await page.run(`return (${layoutFindings})(arguments[0]);`, {});
      problems.push(...findingLines(findings).map((line) => `${taskId}: ${line}`));
      if (taskId !== 'facturacion') await (await page.find(`.workspace-tab-close[aria-label="Cerrar ${label}"]`)).click();
    }
    fs.writeFileSync(path.join(artifacts, `layout-sweep-${display.width}x${display.height}-${role}-findings.txt`), problems.map((line) => `${line}\n`).join(''));
    assert.ok(problems.length === 0, `what does not fit ${display.width} × ${display.height} for the ${role} in the window:\n${problems.join('\n')}`);
  } finally {
    await page.close();
  }
}

const standIn = await startStandIn(apiOrigin, options.standin && path.resolve(options.standin));
try {
  if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine: nobody to sign in against`);
  else {
    const everySwitch = Object.fromEntries(
      ['sales', 'orders', 'returns', 'customers', 'portfolioPaymentVoids', 'advances', 'cash', 'inventory', 'inventoryMovements', 'inventoryTransfers', 'catalog', 'salesReports'].map((name) => [name, true]),
    );
    await fetch(`${apiOrigin}/__standin/reset`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ operatorModules: { [demoTenantId]: everySwitch } }),
      signal: AbortSignal.timeout(5000),
    });
    // Each person in a program of their own, with a home of its own: nothing of the first sign-in is remembered.
    for (const entry of people) {
      const fresh = freshHome();
      try {
        await withDriver(fresh.env, fail, (base) =>
          check(`every task the ${entry.role}'s menu offers fits ${display.width} × ${display.height} in the window`, () => sweep(base, entry)));
      } finally {
        await fresh.remove();
      }
    }
  }
} finally {
  standIn?.kill();
}
finish('window layout');
