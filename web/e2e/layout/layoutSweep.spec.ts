import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import type { Locator, Page } from '@playwright/test';
import type { OperatorModules } from '../../src/core/workspace/operatorModules';
import { taskIds, workspaceTasks, type TaskId } from '../../src/core/workspace/workspaceTasks';
import { localeSale } from '../support/engineLocaleCases.mjs';
import { findingLines, layoutFindings } from '../support/layoutFindings.mjs';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, demoUser, standin, type FixtureUser } from '../support/standin';

// Every task of the workspace, and the dialogs its main buttons open, on the displays shops have:
// nothing wider than its box, no text cut, every control in the kit's type, no two controls on top
// of each other. A screenshot of each screen is kept in the run's output (layout-sweep/), to be
// looked at as well: the checks find what is measurable, not what merely looks wrong.

const displays = [
  { width: 1366, height: 768 },
  { width: 1024, height: 700 },
];

// The operator with every switch on, so that the sweep reaches every task an operator can have.
const everySwitch: Record<keyof OperatorModules, true> = {
  sales: true,
  orders: true,
  returns: true,
  customers: true,
  portfolioPaymentVoids: true,
  advances: true,
  cash: true,
  inventory: true,
  inventoryMovements: true,
  inventoryTransfers: true,
  catalog: true,
  salesReports: true,
};

const people: { role: string; user: FixtureUser }[] = [
  { role: 'owner', user: demoOwner },
  { role: 'operator', user: demoUser },
];

// A control that never answers fails its step, not the whole sweep's time.
test.use({ actionTimeout: 15_000 });

const taskOfLabel = new Map<string, TaskId>(taskIds.map((taskId) => [workspaceTasks[taskId].label, taskId]));

const visiblePanel = (page: Page, taskId: TaskId) => page.locator(`.workspace-panel-${taskId}:not([hidden])`);

// The screens a task's main buttons open, in the order they are visited after the task's own
// screen: a dialog is closed again with Escape, any other screen stays as the next one finds it.
// `ownerOnly` for a button that only the owner's page shows.
interface MainScreen {
  task: TaskId;
  name: string;
  ownerOnly?: boolean;
  /** Opens the screen and answers where it is: a modal dialog, or the task's panel. */
  open(page: Page, panel: Locator): Promise<Locator>;
}

const openDialog = (page: Page) => page.locator('dialog[open]').last();

async function pressAndDialog(page: Page, button: Locator): Promise<Locator> {
  await button.click();
  await expect(openDialog(page)).toBeVisible();
  return openDialog(page);
}

const mainScreens: MainScreen[] = [
  {
    task: 'facturacion',
    name: 'venta',
    async open(page, panel) {
      const sale = new SalePage(page, panel);
      if (await sale.gate.isVisible()) await sale.passGate();
      await sale.scan(localeSale.barcode);
      await expect(sale.lines()).toHaveCount(1);
      return panel;
    },
  },
  { task: 'facturacion', name: 'cliente', open: (page, panel) => pressAndDialog(page, new SalePage(page, panel).customer()) },
  { task: 'facturacion', name: 'validacion', open: (page, panel) => pressAndDialog(page, new SalePage(page, panel).validateButton()) },
  { task: 'facturacion', name: 'mi-cuenta', open: (page) => pressAndDialog(page, page.getByRole('button', { name: 'Abrir Mi cuenta' })) },
  { task: 'pedidos-y-rutas', name: 'cliente', open: (page, panel) => pressAndDialog(page, panel.getByRole('button', { name: 'Buscar o crear cliente' })) },
  { task: 'pedidos-y-rutas', name: 'preparar', open: (page, panel) => pressAndDialog(page, panel.getByRole('button', { name: 'Preparar', exact: true }).first()) },
  { task: 'pedidos-y-rutas', name: 'rutas', open: async (_page, panel) => (await panel.getByRole('tab', { name: 'Rutas' }).click(), panel) },
  { task: 'devoluciones-venta', name: 'con-factura', open: async (_page, panel) => (await panel.getByRole('button', { name: 'Sí, tengo la factura' }).click(), panel) },
  { task: 'clientes', name: 'historial', open: (page, panel) => pressAndDialog(page, panel.getByRole('listitem').getByRole('button').first()) },
  {
    task: 'clientes',
    name: 'editar',
    async open(page, panel) {
      const history = await pressAndDialog(page, panel.getByRole('listitem').getByRole('button').first());
      return pressAndDialog(page, history.getByRole('button', { name: 'Editar cliente' }));
    },
  },
  { task: 'cartera', name: 'cobro', open: (page, panel) => pressAndDialog(page, panel.getByRole('button', { name: 'Cobrar' }).first()) },
  { task: 'inventario', name: 'editar', ownerOnly: true, open: (page, panel) => pressAndDialog(page, panel.getByRole('button', { name: /^Editar nombre de / }).first()) },
  {
    task: 'configuracion',
    name: 'secciones-abiertas',
    async open(_page, panel) {
      const closed = panel.locator('details.settings-disclosure:not([open]) > summary');
      while (await closed.count()) await closed.first().click();
      // The screenshot shows the page from its top, as the operator first sees it.
      await panel.evaluate((element) => [element, ...element.querySelectorAll('*')].forEach((box) => box.scrollTo({ top: 0, behavior: 'instant' })));
      return panel;
    },
  },
  { task: 'traslados-bodegas', name: 'reporte', open: async (_page, panel) => (await panel.getByRole('button', { name: 'Reporte de traslados' }).click(), panel) },
  {
    task: 'compras',
    name: 'proveedor',
    async open(page, panel) {
      await panel.getByRole('button', { name: /^Proveedor / }).click();
      return pressAndDialog(page, panel.getByRole('button', { name: '+ Crear proveedor' }));
    },
  },
  { task: 'cuentas-pagar', name: 'pago', open: (page, panel) => pressAndDialog(page, panel.getByRole('button', { name: 'Pagar' }).first()) },
];

// Escape closes a dialog; one opened from another leaves that one, which takes its own Escape.
async function closeDialogs(page: Page): Promise<void> {
  while (await openDialog(page).count()) {
    const before = await page.locator('dialog[open]').count();
    await page.keyboard.press('Escape');
    await expect(page.locator('dialog[open]')).toHaveCount(before - 1);
  }
}

// Requests still on their way: a screen is measured once its data has come back.
function pendingRequests(page: Page): () => number {
  let pending = 0;
  page.on('request', () => (pending += 1));
  page.on('requestfinished', () => (pending -= 1));
  page.on('requestfailed', () => (pending -= 1));
  return () => pending;
}

async function settled(page: Page, pending: () => number, screen: Locator): Promise<void> {
  await expect(screen.locator('.module-loading')).toHaveCount(0);
  await expect.poll(async () => pending() === 0 && (await screen.locator('[aria-busy="true"]').count()) === 0, { timeout: 15_000 }).toBe(true);
  await page.evaluate(() => document.fonts.ready.then(() => undefined));
  // Two frames, so that what the last answer changed is laid out.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function offeredTasks(page: Page): Promise<TaskId[]> {
  await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
  const labels = await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem').locator('span').allTextContents();
  await page.getByRole('menuitem', { name: 'Ocultar menú de tareas' }).click();
  return labels.map((label) => {
    const taskId = taskOfLabel.get(label);
    if (!taskId) throw new Error(`the task menu offers "${label}", which is no task of the workspace table`);
    return taskId;
  });
}

async function showTask(page: Page, taskId: TaskId): Promise<void> {
  if (await visiblePanel(page, taskId).count()) return;
  await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
  await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem', { name: workspaceTasks[taskId].label, exact: true }).click();
  await expect(visiblePanel(page, taskId)).toBeVisible();
}

for (const display of displays) {
  for (const { role, user } of people) {
    const size = `${display.width}x${display.height}`;
    test(`every task fits ${size} for the ${role}`, async ({ page, signedIn }) => {
      test.setTimeout(5 * 60_000);
      await standin.reset({ operatorModules: { [demoTenantId]: everySwitch } });
      await page.setViewportSize(display);
      const pending = pendingRequests(page);
      const shots = path.join(test.info().project.outputDir, 'layout-sweep');
      mkdirSync(shots, { recursive: true });

      await signedIn(user);
      await expect(visiblePanel(page, 'facturacion')).toBeVisible();
      const tasks = await offeredTasks(page);
      if (role === 'owner') expect(tasks, 'the owner is offered every task of the table').toEqual(taskIds);

      const problems: string[] = [];
      for (const taskId of tasks) {
        await showTask(page, taskId);
        const panel = visiblePanel(page, taskId);
        const sweep = async (screen: Locator, name: string) => {
          await settled(page, pending, screen);
          await page.screenshot({ path: path.join(shots, `${size}-${role}-${name}.png`) });
          problems.push(...findingLines(await page.evaluate(layoutFindings, {})).map((line) => `${name}: ${line}`));
        };
        await sweep(panel, taskId);
        for (const screen of mainScreens.filter((entry) => entry.task === taskId && (role === 'owner' || !entry.ownerOnly))) {
          const name = `${taskId}--${screen.name}`;
          // A screen that does not open is reported with the rest, so one missing button hides nothing else.
          const shown = await screen.open(page, panel).catch((failure: Error) => {
            problems.push(`${name}: did not open: ${failure.message.split('\n')[0]}`);
            return null;
          });
          if (shown) await sweep(shown, name);
          await closeDialogs(page);
        }
        if (taskId !== 'facturacion') await page.getByRole('button', { name: `Cerrar ${workspaceTasks[taskId].label}`, exact: true }).click();
      }
      writeFileSync(path.join(shots, `${size}-${role}-findings.txt`), problems.map((line) => `${line}\n`).join(''));
      expect(problems, `what does not fit ${size} for the ${role}`).toEqual([]);
    });
  }
}
