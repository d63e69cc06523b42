import { CashPage } from '../cash/cashPage';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenant, otherTenant } from '../support/standin';
import { questionRequestCount, shareAssistantPage, type AssistantWidget } from './assistantWidget';

// The frame of the assistant for the demo owner, on one page the group shares: the welcome per
// tenant, dragging, hiding and showing it again, and a task's suggestion bar.

const longWelcome = (tenant: string) =>
  `¡Bienvenido a Tendral POS, ${tenant}! Soy Tendral AI. Estoy aquí para ayudarte a usar el sistema y entender tu negocio. ` +
  'Puedes preguntarme sobre inventario, clientes, ventas, cartera, vencimientos y alertas, según tus permisos. ' +
  'Si algo no funciona, también te ayudo a reportarlo. Puedes escribirme o enviarme una nota de voz.';
const shortWelcome = (tenant: string) =>
  `Hola, soy Tendral AI. Puedo ayudarte con el POS y, según tus permisos, revisar inventario, clientes, ventas y cartera de ${tenant}.`;

test.describe.configure({ mode: 'serial' });

let assistant: AssistantWidget;
shareAssistantPage(demoOwner, (shared) => (assistant = shared));

test("a tenant's first visit opens the long welcome even when hidden; the next visit stays closed with the short one", async () => {
  const { page } = assistant;
  await expect(assistant.panel).toBeVisible();
  await expect(assistant.launcher).toHaveAttribute('aria-expanded', 'true');
  await expect(assistant.messages).toHaveCount(1);
  await expect(assistant.messages.first()).toContainText(longWelcome(demoTenant.name));
  // The task beneath finishes loading after the welcome opened; the question keeps the focus.
  await expect(page.getByRole('heading', { level: 1, name: 'Facturación' })).toBeVisible();
  await expect(assistant.field).toBeFocused();

  await assistant.panel.getByRole('button', { name: 'Ocultar Tendral AI' }).click();
  await expect(assistant.restoreTab).toBeVisible();
  await page.getByLabel('Empresa activa').selectOption({ label: otherTenant.name });
  await expect(assistant.panel).toBeVisible();
  await expect(assistant.restoreTab).toBeHidden();
  await expect(assistant.messages).toHaveCount(1);
  await expect(assistant.messages.first()).toContainText(longWelcome(otherTenant.name));
  expect(await assistant.storedState()).toMatchObject({ hidden: false });

  await page.reload();
  await expect(assistant.launcher).toHaveAttribute('aria-expanded', 'false');
  await expect(assistant.panel).toBeHidden();
  await assistant.launcher.click();
  await expect(assistant.field).toBeFocused();
  await expect(assistant.messages).toHaveCount(1);
  await expect(assistant.messages.first()).toContainText(shortWelcome(otherTenant.name));
});

test('the panel keeps within 392 × 630 px, its border included, in the usual window and at the minimum', async () => {
  const { page } = assistant;
  const usual = page.viewportSize()!;
  await assistant.open();
  for (const size of [
    { width: 1366, height: 768 },
    { width: 1024, height: 700 },
  ]) {
    await page.setViewportSize(size);
    await expect(async () => {
      const box = (await assistant.panel.boundingBox())!;
      expect(box.width).toBeLessThanOrEqual(392);
      expect(box.height).toBeLessThanOrEqual(630);
      expect(box.x + box.width).toBeLessThanOrEqual(size.width);
      expect(box.y + box.height).toBeLessThanOrEqual(size.height);
    }).toPass();
  }
  await page.setViewportSize(usual);
});

test('a drag of 4 px is a click on the launcher; one of 10 px moves the widget without toggling, and the place survives a reload', async () => {
  await assistant.minimise();
  const start = await assistant.launcherCorner();

  await assistant.dragLauncher(-4, 0);
  await expect(assistant.panel).toBeVisible();
  expect(await assistant.launcherCorner()).toEqual(start);

  await assistant.dragLauncher(-10, 0);
  const moved = { x: start.x - 10, y: start.y };
  await expect.poll(() => assistant.launcherCorner()).toEqual(moved);
  await expect(assistant.panel).toBeVisible();
  const stored = (await assistant.storedState()) as { position: { x: number; y: number } };
  expect({ x: Math.round(stored.position.x), y: Math.round(stored.position.y) }).toEqual(moved);

  await assistant.page.reload();
  await expect(assistant.launcher).toBeVisible();
  await expect.poll(() => assistant.launcherCorner()).toEqual(moved);
});

test('hiding leaves only the restore tab; the tab and the sidebar switch bring the widget back, and the hidden state is kept', async () => {
  await assistant.launcherHide.click();
  await expect(assistant.launcher).toBeHidden();
  await expect(assistant.restoreTab).toHaveAttribute('title', 'Mostrar Tendral AI');
  await expect(assistant.sidebarSwitch).toHaveAccessibleName('Mostrar Tendral AI');

  await assistant.restoreTab.click();
  await expect(assistant.launcher).toBeVisible();
  await expect(assistant.restoreTab).toBeHidden();
  await expect(assistant.sidebarSwitch).toHaveAccessibleName('Ocultar Tendral AI');

  await assistant.sidebarSwitch.click();
  await expect(assistant.restoreTab).toBeVisible();
  await assistant.page.reload();
  await expect(assistant.restoreTab).toBeVisible();
  await expect(assistant.launcher).toBeHidden();

  await assistant.sidebarSwitch.click();
  await expect(assistant.launcher).toBeVisible();
  expect(await assistant.storedState()).toMatchObject({ hidden: false });
});

test("a task's suggestion bar puts its prompt in the question field without sending it", async () => {
  await CashPage.open(assistant.page);
  const bar = assistant.page.getByLabel('Ayuda contextual de Tendral AI');
  await expect(bar).toContainText('Tendral AI entiende esta pantalla y puede ayudarte con información de tu negocio.');
  await bar.getByRole('button', { name: 'Diagnosticar este cuadre' }).click();

  await expect(assistant.panel).toBeVisible();
  await expect(assistant.field).toHaveValue('Mi caja no cuadra. Analiza los valores que tengo visibles y dime qué revisar.');
  await expect(assistant.field).toBeFocused();
  await expect(assistant.messages).toHaveCount(1);
  expect(await questionRequestCount()).toBe(0);
});
