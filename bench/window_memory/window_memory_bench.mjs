// Memory benchmark of the desktop window, run by hand under a display with the
// stand-in's port free (the window suites' lock):
//   flock /tmp/tendral-e2e.lock xvfb-run -a -s "-screen 0 1920x1080x24" node bench/window_memory/window_memory_bench.mjs \
//     --program build/tests/e2e_desktop/tendral-pos-webapp-probe --api-origin http://127.0.0.1:8787 \
//     --standin standin/src/server.mjs [--settle-ms 5000] [--after-collection-ms 25000]
//
// WebKitWebDriver starts the test flavour with a fresh home; the owner of the demo
// tenant signs in, opens tasks from the tab bar's menu and closes them again. At each
// stage the proportional set size (Pss, and its anonymous part, from
// /proc/<pid>/smaps_rollup) of the program and of each of its web engine's processes
// is printed, once the window has been idle for the settle time:
//   sign-in page, after sign-in, four tabs, one tab after opening and closing ten,
//   and that last state again after a garbage collection.
// A page cannot ask JavaScriptCore for a collection, and the window allows no
// inspector: the collection is provoked by allocation pressure (short-lived arrays,
// several times the young generation), followed by a longer settle so that the
// allocator can hand the freed pages back and the engine's memory pressure
// handler has looked at the process at least once.

import path from 'node:path';
import fs from 'node:fs';
import { demoOwner, signIn } from '../../tests/e2e_desktop/webapp_sign_in.mjs';
import { freshHome, openSession, readOptions, startStandIn, waitFor, withDriver } from '../../tests/e2e_desktop/webdriver_harness.mjs';
import { descendantsOf, executableOf, findProgramProcess } from '../process_tree.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const settleMs = Number(options['settle-ms'] ?? 5000);
// Longer than the shell's memory pressure poll, so that the engine has looked at least once.
const afterCollectionMs = Number(options['after-collection-ms'] ?? 25000);

// Three tasks beside the first sale tab make four; seven more make ten opened in all.
const fourTabTasks = ['Inventario', 'Mis clientes', 'Reporte de ventas'];
const moreTasks = ['Cuadre de caja', 'Configuración', 'Gestionar facturas', 'Anticipos', 'Devoluciones', 'Entrada de productos', 'Compras'];

// Pss and Pss_Anon in KiB; null once the process is gone.
function pssOf(pid) {
  try {
    const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
    return { pss: field('Pss'), anon: field('Pss_Anon') };
  } catch {
    return null;
  }
}

// The program and every process it started (its web engine's), as they stand now.
function measure(programPid) {
  return [programPid, ...descendantsOf(programPid)]
    .map((pid) => ({ pid, name: path.basename(executableOf(pid) ?? '?'), memory: pssOf(pid) }))
    .filter((row) => row.memory !== null)
    .map(({ pid, name, memory }) => ({ pid, name, ...memory }));
}

const mib = (kib) => (kib / 1024).toFixed(1).padStart(7);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function print(stage, rows) {
  const total = rows.reduce((sum, row) => sum + row.pss, 0);
  console.log(`\n${stage}: ${mib(total)} MiB in all`);
  for (const row of rows) console.log(`  ${row.name.padEnd(28)} pid ${String(row.pid).padEnd(8)} Pss ${mib(row.pss)} MiB  anonymous ${mib(row.anon)} MiB`);
  return { stage, total, rows };
}

// Clicks through the tab bar's menu as the operator does; waits until the new tab's page module
// has loaded (its own loading cards for its data may still show).
async function openTask(page, label) {
  const opened = await page.run(`const before = document.querySelectorAll('[role="tab"]').length;
    document.querySelector('button[aria-label="Abrir otra tarea"]').click();
    return new Promise((done) => requestAnimationFrame(() => {
      const item = [...document.querySelectorAll('[role="menu"] [role="menuitem"]')].find((button) => button.querySelector('span')?.textContent === arguments[0]);
      if (!item) return done(null);
      item.click();
      done(before);
    }));`, label);
  if (opened === null) throw new Error(`the task menu has no "${label}"`);
  // A page that does not finish loading is still measured as it stands.
  await waitFor(() => page.run(`const panels = [...document.querySelectorAll('#main-content [role="tabpanel"]')];
    const shown = panels.find((panel) => !panel.hidden);
    return panels.length === arguments[0] + 1 && Boolean(shown?.querySelector(':scope > :not(.module-loading)'));`, opened),
  `the page of "${label}"`).catch((failure) => console.warn(`warn - ${failure.message}`));
}

async function closeAllButFirst(page) {
  await page.run(`for (const close of [...document.querySelectorAll('.workspace-tab-close')].slice(1)) close.click(); return true;`);
  await waitFor(() => page.run(`return document.querySelectorAll('[role="tab"]').length === 1;`), 'one tab left');
}

// Young-generation garbage, many times over, with a pause between rounds so that the
// collector runs on its own schedule as it would for the page's own work. execute/sync
// awaits the returned promise.
const allocationPressure = `return (async () => {
    for (let round = 0; round < 24; round += 1) {
      let junk = [];
      for (let index = 0; index < 2000; index += 1) junk.push(new Array(1000).fill(round));
      junk = null;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return true;
  })();`;

const stages = [];
const standIn = await startStandIn(options['api-origin'], path.resolve(options.standin));
const fresh = freshHome();
try {
  await withDriver(fresh.env, (what, failure) => { throw failure; }, async (base, driver) => {
    const page = await openSession(base, program, 'return document.readyState === "complete";');
    try {
      const programPid = await waitFor(() => findProgramProcess(driver.pid, program), 'the program\'s process');
      const stage = async (name) => {
        await sleep(settleMs);
        stages.push(print(name, measure(programPid)));
      };
      await waitFor(() => page.run(`return performance.getEntriesByName('sign-in-drawn').length > 0;`), 'the sign-in drawn', 60000);
      await stage('sign-in page');
      await signIn(page, demoOwner);
      await waitFor(() => page.run(`const shown = document.querySelector('#main-content [role="tabpanel"]:not([hidden])');
        return Boolean(shown?.querySelector(':scope > :not(.module-loading)'));`), 'the first sale tab');
      await stage('after sign-in');
      for (const label of fourTabTasks) await openTask(page, label);
      await stage('four tabs');
      for (const label of moreTasks) await openTask(page, label);
      await closeAllButFirst(page);
      await stage('one tab after opening and closing ten');
      await page.run(allocationPressure);
      await sleep(afterCollectionMs);
      stages.push(print('after a garbage collection', measure(programPid)));
    } finally {
      await page.close();
    }
  });
} finally {
  standIn?.kill();
  fresh.remove();
}

const afterSignIn = stages.find((entry) => entry.stage === 'after sign-in');
const webProcess = (entry) => entry.rows.filter((row) => row.name === 'WebKitWebProcess').reduce((sum, row) => sum + row.pss, 0);
console.log('\nsummary (MiB):');
console.log(`  ${'stage'.padEnd(40)} ${'in all'.padStart(7)} ${'web process'.padStart(11)}`);
for (const entry of stages) console.log(`  ${entry.stage.padEnd(40)} ${mib(entry.total)} ${mib(webProcess(entry)).padStart(11)}`);
const fourTabs = stages.find((entry) => entry.stage === 'four tabs');
if (fourTabs) console.log(`  four tabs in all: ${mib(fourTabs.total).trim()} MiB (goal at most 300)`);
const last = stages.at(-1);
if (afterSignIn && last) {
  console.log(`  web process after the collection / after sign-in: ${(webProcess(last) / webProcess(afterSignIn)).toFixed(2)} (goal at most 1.10)`);
}
