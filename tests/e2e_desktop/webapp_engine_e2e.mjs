// The product web application in the desktop window's own engine (WebKitGTK), where the
// browser suites only run Chromium: every task draws, today's dates are Bogota's, downloads and
// prints come out as the operator expects, official links reach the default browser, and the
// locale table of web/e2e/support/engineLocaleCases.mjs reads as it does in Chromium.
//
// WebKitWebDriver launches the test flavour with the product web application, with a fresh home,
// a stand-in default browser and the stand-in of the remote services on the build's API origin;
// the demo owner signs in once and every check runs in that one window. Run it under a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" node webapp_engine_e2e.mjs --program P --artifacts DIR --api-origin O --standin S
// A failing check leaves a screenshot of the window in DIR; the printed PDFs are kept there too.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { bogotaDay, localeMismatches, localeSale, mediumDateText, readInventoryTexts, readSaleLetterTexts } from '../../web/e2e/support/engineLocaleCases.mjs';
import { installStandInBrowser } from './default_browser_stand_in.mjs';
import { demoOwner, signIn } from './webapp_sign_in.mjs';
import { checkReport, freshHome, keepScreenshot, openSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

// The workbook reader the web suites use, from the web application's packages.
const xlsx = createRequire(new URL('../../web/package.json', import.meta.url))('xlsx');

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const apiOrigin = options['api-origin'];
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });
// A screenshot left by an earlier failing run would tell of a failure this run did not have.
for (const kept of fs.readdirSync(artifacts).filter((name) => name.startsWith('webapp-engine-'))) fs.rmSync(path.join(artifacts, kept));

const fresh = freshHome();
const downloads = path.join(fresh.dirs.home, 'Descargas');
const printed = path.join(fresh.dirs.home, 'printed.pdf');
fs.writeFileSync(path.join(fresh.dirs.config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Descargas"\n');
const openedInBrowser = installStandInBrowser(fresh.dirs);
const programEnv = { ...fresh.env, TENDRAL_TEST_PRINT_TO: printed };

const { check, fail, finish } = checkReport();

// The workspace's tasks, in the order of its task menu, with the label the menu gives each.
const workspaceTasks = [
  ['facturacion', 'Facturación'],
  ['modificar-facturas', 'Gestionar facturas'],
  ['pedidos-y-rutas', 'Pedidos y rutas'],
  ['devoluciones-venta', 'Devoluciones'],
  ['clientes', 'Mis clientes'],
  ['cartera', 'Cartera'],
  ['anticipos', 'Anticipos'],
  ['cuadre-caja', 'Cuadre de caja'],
  ['configuracion', 'Configuración'],
  ['inventario', 'Inventario'],
  ['reporte-ventas', 'Reporte de ventas'],
  ['crear', 'Crear producto'],
  ['entrada', 'Entrada de productos'],
  ['salida', 'Salida de productos'],
  ['traslados-bodegas', 'Traslados entre bodegas'],
  ['reporte-entradas', 'Reporte de entradas'],
  ['reporte-salidas', 'Reporte de salidas'],
  ['compras', 'Compras'],
  ['resumen-compras', 'Resumen de compras'],
  ['cuentas-pagar', 'Cuentas por pagar'],
  ['devoluciones-proveedor', 'Devoluciones a proveedor'],
  ['pagos-proveedores', 'Pagos a proveedores'],
  ['desempeno-proveedores', 'Desempeño de proveedores'],
];
const labelOf = new Map(workspaceTasks);

// The card a task shows in place of its page when the page fails while it is drawn.
const errorCardTitle = 'Esta tarea tuvo un problema';

// Keeps what the page reports as failing from now on, with the task on screen at the time, and
// counts the page's requests still on their way, so a check can wait for a task to settle.
const watchPage = `if (window.__engineWatch) return true;
  const errors = [];
  let pending = 0;
  const activeTask = () => document.querySelector('.workspace-panel:not([hidden])')?.className.match(/workspace-panel-(\\S+)$/)?.[1] ?? null;
  const note = (kind, text) => errors.push({ kind, text: String(text), task: activeTask() });
  addEventListener('error', (event) => note('page error', event.message));
  addEventListener('unhandledrejection', (event) => note('page error', event.reason?.stack ?? event.reason));
  const consoleError = console.error;
  console.error = (...parts) => {
    note('console error', parts.map((part) => part?.stack ?? String(part)).join(' '));
    consoleError.apply(console, parts);
  };
  const pageFetch = window.fetch;
  window.fetch = (...args) => {
    pending += 1;
    return pageFetch(...args).finally(() => { pending -= 1; });
  };
  window.__engineWatch = { errors, pending: () => pending };
  return true;`;

// A visible control by its accessible name (its label, else its text without hidden parts) within
// the element of a selector: what WebDriver then clicks as the operator would.
const controlNamed = `const [scope, name] = arguments;
  const root = document.querySelector(scope);
  const nameOf = (control) => {
    if (control.hasAttribute('aria-label')) return control.getAttribute('aria-label');
    const copy = control.cloneNode(true);
    copy.querySelectorAll('[aria-hidden="true"], small').forEach((hidden) => hidden.remove());
    return copy.textContent.trim();
  };
  return (root && [...root.querySelectorAll('button, a, [role="tab"], [role="menuitem"]')]
    .find((control) => control.getClientRects().length > 0 && !control.disabled && nameOf(control) === name)) || null;`;

async function press(page, name, scope = 'body') {
  const control = await waitFor(() => page.pick(controlNamed, scope, name), `"${name}", shown and enabled, in ${scope}`);
  await control.click();
}

// The field is brought to the middle of its scrolling box first: the sale's lines scroll inside the
// screen above its action bar, where the engine's own scroll-into-view leaves a line's fields at the edge.
async function typeInto(page, selector, text) {
  const field = await waitFor(
    () => page.pick('const field = document.querySelector(arguments[0]); field?.scrollIntoView({ block: "center" }); return field;', selector),
    selector,
  );
  await field.clear();
  await field.type(text);
}

const activePanel = (taskId) => `.workspace-panel-${taskId}:not([hidden])`;

// Brings the task to the screen: its open tab, else a new one from the task menu.
async function showTask(page, taskId) {
  const tab = await page.pick(`return [...document.querySelectorAll('[role="tab"]')]
    .find((tab) => tab.id.match(/^workspace-tab-(.+)-\\d+$/)?.[1] === arguments[0]) || null;`, taskId);
  if (tab) await tab.click();
  else {
    await press(page, 'Abrir otra tarea');
    await press(page, labelOf.get(taskId), '[role="menu"][aria-label="Abrir tarea"]');
  }
}

// The task's page drawn (its heading, the loading card gone) or its error card, once the page's
// requests have come back.
const taskState = `const panel = document.querySelector('.workspace-panel-' + arguments[0] + ':not([hidden])');
  if (!panel) return null;
  const errorCard = [...panel.querySelectorAll('[role="alert"]')].some((alert) => alert.textContent.includes(arguments[1]));
  const heading = panel.querySelector('h1')?.textContent.trim();
  const drawn = Boolean(heading) && !panel.querySelector(':scope > .module-loading');
  return (errorCard || drawn) && window.__engineWatch.pending() === 0 ? { errorCard, heading } : null;`;

async function keepFailureScreenshot(page, name) {
  try {
    keepScreenshot(artifacts, name, await page.screenshot());
  } catch (failure) {
    console.log(`warn - no screenshot ${name}: ${failure.message}`);
  }
}

// Closes every tab but the first, as after signing in, unless a dialog holds the window: the
// tab bar scrolls once many tabs are open, and WebDriver then finds some tabs not interactable.
async function closeTabsButFirst(page) {
  for (;;) {
    const close = await page.run(`if (document.querySelector('dialog[open]')) return null;
      return [...document.querySelectorAll('.workspace-tab-close')].slice(1).map((button) => button.getAttribute('aria-label'))[0] ?? null;`);
    if (!close) return;
    await press(page, close);
  }
}

// A check that starts from the first tab alone and leaves a screenshot of the window when it fails.
function checkWindow(page, name, screenshot, body) {
  return check(name, async () => {
    try {
      await closeTabsButFirst(page);
      await body();
    } catch (failure) {
      await keepFailureScreenshot(page, screenshot);
      throw failure;
    }
  });
}

async function allTasksDraw(page) {
  await press(page, 'Abrir otra tarea');
  const offered = await page.run(`return [...document.querySelectorAll('[role="menu"][aria-label="Abrir tarea"] [role="menuitem"] span')].map((span) => span.textContent);`);
  await press(page, 'Ocultar menú de tareas');
  assert.deepEqual(offered, workspaceTasks.map(([, label]) => label), 'the task menu does not offer the workspace\'s tasks');

  const problems = [];
  for (const [taskId, label] of workspaceTasks) {
    const before = await page.run('return window.__engineWatch.errors.length;');
    let state = null;
    try {
      await showTask(page, taskId);
      state = await waitFor(() => page.run(taskState, taskId, errorCardTitle), `the page of "${taskId}"`, 20000);
    } catch (failure) {
      problems.push(`${taskId}: ${failure.message}`);
    }
    const errors = await page.run('return window.__engineWatch.errors.slice(arguments[0]);', before);
    if (state?.errorCard) problems.push(`${taskId}: the page shows its error card "${errorCardTitle}"`);
    for (const error of errors) problems.push(`${taskId}: ${error.kind} (on ${error.task ?? 'no task'}): ${error.text}`);
    if (!state || state.errorCard || errors.length > 0) await keepFailureScreenshot(page, `webapp-engine-task-${taskId}.png`);
    // Only the first tab stays, as after signing in.
    if (state && taskId !== 'facturacion') await press(page, `Cerrar ${label}`);
  }
  assert.deepEqual(problems, [], `tasks that did not draw cleanly in the window:\n${problems.join('\n')}`);
}

// Runs every part and reports all that failed, so one wrong date does not hide another.
async function allOf(parts) {
  const failures = [];
  for (const [what, part] of parts) {
    try {
      await part();
    } catch (failure) {
      failures.push(`${what}: ${failure.message}`);
    }
  }
  if (failures.length > 0) throw new Error(failures.join('\n'));
}

async function requestLog() {
  const answer = await fetch(`${apiOrigin}/__standin/requests`, { signal: AbortSignal.timeout(5000) });
  return (await answer.json()).requests;
}

async function heldSales(tenantId) {
  const answer = await fetch(`${apiOrigin}/__standin/tenants?id=${encodeURIComponent(tenantId)}`, { signal: AbortSignal.timeout(5000) });
  return (await answer.json()).sales;
}

// The first sheet of a downloaded workbook as rows, once the whole file is on disk.
function workbookSummary(file) {
  try {
    const book = xlsx.read(fs.readFileSync(file));
    return { sheet: book.SheetNames[0], rows: xlsx.utils.sheet_to_json(book.Sheets[book.SheetNames[0]], { header: 1 }) };
  } catch {
    return null;
  }
}

const reportPanel = activePanel('reporte-ventas');

async function todaysDates(page) {
  const today = bogotaDay();
  await allOf([
    ['"Reporte de ventas" loads today\'s report', async () => {
      const logStart = (await requestLog()).length;
      await showTask(page, 'reporte-ventas');
      const shown = await waitFor(() => page.run(`const panel = document.querySelector(arguments[0]);
        const count = panel?.querySelector('[data-testid="sales-report-count"]')?.textContent;
        return count && count !== 'Consultando el período…' && { count, today: panel.textContent.includes('Mostrando las ventas de hoy.'),
          alerts: [...panel.querySelectorAll('[role="alert"]')].map((alert) => alert.textContent) };`, reportPanel), 'the sales report');
      assert.deepEqual(shown.alerts, [], 'the report shows an alert');
      assert.match(shown.count, /^\d+ tickets? · [\d.,]+ unidad(es)?$/, 'the report did not load');
      assert.ok(shown.today, 'the report does not say it shows today\'s sales');
      const asked = (await requestLog()).slice(logStart).filter((entry) => entry.path === '/v1/reports/sales').map((entry) => new URLSearchParams(entry.query));
      const periods = asked.map((query) => `${query.get('from')} to ${query.get('to')}`);
      assert.ok(periods.includes(`${today} to ${today}`), `the report asked the server for ${JSON.stringify(periods)}, not for ${today}`);
    }],
    ['"Cuadre de caja" shows today', async () => {
      await showTask(page, 'cuadre-caja');
      const shown = await waitFor(() => page.run(`const label = [...document.querySelectorAll(arguments[0] + ' span')].find((span) => span.textContent === 'Fecha');
        return label?.nextElementSibling?.textContent || null;`, activePanel('cuadre-caja')), 'the register\'s date');
      assert.equal(shown, mediumDateText(today), `"Fecha" is not today in Bogota (${today})`);
    }],
    ['the workbook of today\'s report', async () => {
      await showTask(page, 'reporte-ventas');
      await press(page, 'Descargar Excel', reportPanel);
      const name = `reporte-ventas-${today}-${today}.xlsx`;
      const summary = await waitFor(() => workbookSummary(path.join(downloads, name)), `${name} in the download folder`).catch((failure) => {
        throw new Error(`${failure.message}, which holds ${JSON.stringify(fs.existsSync(downloads) ? fs.readdirSync(downloads) : [])}`);
      });
      const period = summary.rows.slice(0, 3).map((row) => row[0]);
      assert.deepEqual([summary.sheet, ...period], ['Resumen', 'Reporte de ventas', `Desde ${today}`, `Hasta ${today}`]);
    }],
  ]);
}

async function officialLinks(page) {
  const panel = activePanel('configuracion');
  await showTask(page, 'configuracion');
  const summary = `${panel} details.settings-disclosure > summary[aria-label="Abrir o cerrar configuración: Activación DIAN"]`;
  const open = await waitFor(() => page.run('const summary = document.querySelector(arguments[0]); return summary && { open: summary.parentElement.open };', summary),
    'the section "Activación DIAN"');
  if (!open.open) await (await page.find(summary)).click();
  const links = await waitFor(() => page.run(`const links = Object.fromEntries([...document.querySelectorAll(arguments[0] + ' a[target="_blank"]')]
      .map((link) => [link.textContent.trim(), link.href]));
    return links['Ver requisitos oficiales'] && links['Ver guía DIAN'] ? links : null;`, panel), 'the DIAN activation\'s official links');
  // An address of no official page, clicked first: had it reached the browser, it would be written down first.
  await page.run(`const link = Object.assign(document.createElement('a'), { id: 'engine-outside-link', href: 'https://outside.example.invalid/pagina',
      target: '_blank', rel: 'noopener noreferrer', textContent: 'Página ajena' });
    document.querySelector(arguments[0]).prepend(link);`, panel);
  await (await page.find('#engine-outside-link')).click();
  await page.run('document.getElementById("engine-outside-link").remove();');
  const wanted = [links['Ver requisitos oficiales'], links['Ver guía DIAN']];
  for (const [index, name] of ['Ver requisitos oficiales', 'Ver guía DIAN'].entries()) {
    await press(page, name, panel);
    await waitFor(() => openedInBrowser().length > index, `the default browser to be asked for ${wanted[index]}`).catch((failure) => {
      throw new Error(`${failure.message}; it was asked for ${JSON.stringify(openedInBrowser())}`);
    });
  }
  assert.deepEqual(openedInBrowser(), wanted, 'the default browser was asked for other addresses');
  const after = await page.run(`return { href: location.href, heading: document.querySelector(arguments[0] + ' h1')?.textContent };`, panel);
  assert.match(after.href, /^tendral:\/\/localhost\//, 'the window left the application');
  assert.equal(after.heading, 'Configuración', 'the window no longer shows "Configuración"');
}

const previewDialog = 'dialog.document-preview-dialog';

// The sale of the locale table, from the sale screen to its saved document; answers its number.
async function makeLocaleSale(page) {
  const panel = activePanel('facturacion');
  await showTask(page, 'facturacion');
  const search = `${panel} .invoice-product-search input[role="combobox"]`;
  const ready = await waitFor(() => page.run(`return document.querySelector(arguments[0]) ? 'search'
      : document.querySelector(arguments[1] + ' .invoice-cash-gate') ? 'gate' : null;`, search, panel), 'the sale screen');
  if (ready === 'gate') await press(page, 'Continuar por ahora', panel);
  await typeInto(page, search, `${localeSale.barcode}\uE007`);
  await typeInto(page, `${panel} input[aria-label="Cantidad de ${localeSale.productName}"]`, localeSale.quantity);
  await typeInto(page, `${panel} input[aria-label="Descuento de ${localeSale.productName}"]`, localeSale.discountPercent);
  await press(page, 'Validar factura · F2', panel);
  await press(page, 'Guardar venta y preparar · F2', 'dialog.invoice-validation-dialog');
  return waitFor(() => page.run(`return document.querySelector(arguments[0] + '[open] .print-document-identity strong:nth-of-type(2)')?.textContent || null;`, previewDialog),
    'the saved sale\'s document');
}

async function localeTable(page, sale) {
  await showTask(page, 'inventario');
  const inventory = await waitFor(() => page.run(`return (${readInventoryTexts})();`), 'the inventory ledger and product table');
  const saleNumber = await sale();
  await press(page, 'Carta', previewDialog);
  const letter = await waitFor(() => page.run(`return (${readSaleLetterTexts})();`), 'the sale letter');
  const held = (await heldSales(demoOwner.tenantId)).find((record) => record.number === saleNumber);
  assert.ok(held, `the stand-in holds no sale ${saleNumber}`);
  const mismatches = localeMismatches({ ...inventory, ...letter }, { today: bogotaDay(), soldAt: held.soldAt });
  assert.deepEqual(mismatches, [], `the window writes these unlike the locale table:\n${mismatches.join('\n')}`);
}

const pointsPerMm = 72 / 25.4;

// The PDF the test flavour prints to, once written whole; kept among the artifacts as `keptAs`.
async function takePrintedPdf(keptAs) {
  const info = await waitFor(() => {
    try {
      return fs.existsSync(printed) && execFileSync('pdfinfo', [printed], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    } catch {
      return null;
    }
  }, `a PDF at ${printed}`);
  const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  const text = execFileSync('pdftotext', [printed, '-'], { encoding: 'utf8' });
  // Copied, not renamed: the home sits under the temporary folder, often another file system
  // (tmpfs) than the build's artifacts. Removed, so that the next print waits for its own file.
  fs.copyFileSync(printed, path.join(artifacts, keptAs));
  fs.rmSync(printed);
  return { pages: Number(/Pages:\s+(\d+)/.exec(info)[1]), widthPt: Number(width), heightPt: Number(height), text };
}

// The ticket's content as the page measures it for its paper (laid out as printed, 74 mm wide), in mm.
const ticketContentMm = `const ticket = document.querySelector(arguments[0] + ' .print-document[data-format="ticket"]');
  if (!ticket) return null;
  ticket.setAttribute('data-tendral-print-measure', '');
  try {
    return ticket.getBoundingClientRect().height * 25.4 / 96;
  } finally {
    ticket.removeAttribute('data-tendral-print-measure');
  }`;

async function salePrints(page, sale) {
  const saleNumber = await sale();
  await press(page, 'Ticket 80 mm', previewDialog);
  const contentMm = await waitFor(() => page.run(ticketContentMm, previewDialog), 'the ticket on screen');
  await press(page, 'Imprimir ticket', previewDialog);
  const ticket = await takePrintedPdf('webapp-engine-ticket.pdf');
  await press(page, 'Carta', previewDialog);
  await press(page, 'Imprimir carta', previewDialog);
  const letter = await takePrintedPdf('webapp-engine-letter.pdf');
  console.log(`info - ticket ${ticket.widthPt} x ${ticket.heightPt} pt (content ${contentMm.toFixed(1)} mm), letter ${letter.widthPt} x ${letter.heightPt} pt`);

  assert.equal(ticket.pages, 1, 'the ticket is not one page');
  assert.ok(Math.abs(ticket.widthPt - 80 * pointsPerMm) < 1, `the ticket is ${ticket.widthPt} pt wide, not 80 mm`);
  // Its content within 3 mm margins, and at most 3 mm more so that it never spills onto a second page.
  const heightMm = ticket.heightPt / pointsPerMm;
  assert.ok(heightMm > contentMm + 6 - 0.5 && heightMm < contentMm + 9 + 0.5,
    `the ticket is ${heightMm.toFixed(1)} mm long for ${contentMm.toFixed(1)} mm of content`);
  assert.match(ticket.text, new RegExp(saleNumber), 'the ticket is not the sale\'s');
  assert.deepEqual([letter.pages, Math.round(letter.widthPt), Math.round(letter.heightPt)], [1, 612, 792], 'the letter is not one US Letter page');
  assert.match(letter.text, new RegExp(saleNumber), 'the letter is not the sale\'s');
}

async function engineChecks(base) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  try {
    // The assistant's welcome would cover the pages; its own suite shows it.
    await page.run(`localStorage.setItem('tendral-pos:support-widget:v1', '{"hidden":true}');
      localStorage.setItem('tendral-pos:support-welcome:v1:' + encodeURIComponent(arguments[0]), 'true');`, demoOwner.tenantId);
    await page.run(watchPage);
    await signIn(page, demoOwner);

    let saleMade;
    const sale = () => (saleMade ??= makeLocaleSale(page));
    await checkWindow(page, 'every workspace task draws in the window without its error card, a page error or a console error', 'webapp-engine-tasks.png', () => allTasksDraw(page));
    await checkWindow(page, 'today is Bogota\'s in the sales report, the register and the report\'s workbook', 'webapp-engine-today.png', () => todaysDates(page));
    await checkWindow(page, 'official links ask the default browser for their page and an outside address opens nothing', 'webapp-engine-links.png', () => officialLinks(page));
    await checkWindow(page, 'dates, money, quantities and percentages read in the window as the locale table (and Chromium) writes them', 'webapp-engine-locale.png', () => localeTable(page, sale));
    await checkWindow(page, 'a sale prints its 80 mm ticket and its letter page, one page each of their own size', 'webapp-engine-prints.png', () => salePrints(page, sale));
  } finally {
    await page.close();
  }
}

const standIn = await startStandIn(apiOrigin, options.standin && path.resolve(options.standin));
try {
  if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine: nobody to sign in against`);
  else {
    // A stand-in already listening outside CI is brought back to its fixture.
    await fetch(`${apiOrigin}/__standin/reset`, { method: 'POST', signal: AbortSignal.timeout(5000) });
    await withDriver(programEnv, fail, engineChecks);
  }
} finally {
  standIn?.kill();
  await fresh.remove();
}
finish('window engine');
