import type { Browser, Page } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { expectWorkspaceOf, signIn, workspaceProbe } from '../support/signInPage';
import { aliasOperator, demoOwner, demoTenant, demoTenantId, demoUser, standin } from '../support/standin';
import { SettingsPage, type NewOperator } from './settingsPage';

// The owner manages the operators' accounts in "Configuración", and each change
// reaches the operator's next sign-in in another browser, where the workspace
// probe stands in for the task pages.

test.beforeEach(() => standin.reset());

const laura: NewOperator = { displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura.gomez@correo.test', password: 'laura-caja-2026' };

const navigation = (page: Page) => page.getByRole('navigation', { name: 'Módulos del punto de venta' });

// A browser of its own (no shared storage with the owner's), signed in on the sign-in screen.
async function operatorBrowser(browser: Browser, baseURL: string | undefined, identifier: string, password: string): Promise<Page> {
  const context = await browser.newContext({ baseURL });
  const page = await context.newPage();
  await page.goto(workspaceProbe);
  await signIn(page, identifier, password);
  return page;
}

async function ownerAccess(page: Page, signedIn: (user: typeof demoOwner) => Promise<void>) {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  return { settings, access: await settings.operatorAccess() };
}

test('a created operator is listed with recovery by e-mail, signs in at once and sees only the switched-on tasks', async ({ page, signedIn, browser, baseURL }) => {
  const { settings, access } = await ownerAccess(page, signedIn);
  await expect(access.row(aliasOperator.displayName)).toContainText('Alias temporal · falta correo real');
  await access.expectTile('Operadores activos', 2);
  await access.expectTile('Alias por migrar', 1);

  await access.create({ ...laura, username: 'Laura.Caja' });
  await expect(access.message).toHaveText('Laura Gómez ya puede ingresar al POS. ¡Equipo listo para vender!');
  const row = access.row('Laura Gómez');
  await expect(row).toContainText('Usuario: laura.caja');
  await expect(row).toContainText('Recuperación por correo activa');
  await access.expectTile('Operadores activos', 3);
  await access.expectTile('Con correo de recuperación', 2);
  // Sorted by name in Spanish: Bruno, Camila, Laura.
  await expect(access.body.getByRole('listitem')).toHaveText([/Bruno Pardo/, /Camila Rojas/, /Laura Gómez/]);
  // The password lives only in the form: not on the page, not in the browser's storage.
  await expect(access.field('Clave inicial')).toHaveCount(0);
  expect(await page.evaluate(() => JSON.stringify({ ...localStorage, ...sessionStorage }))).not.toContain(laura.password);
  await expect(page.locator('body')).not.toContainText(laura.password);

  const operator = await operatorBrowser(browser, baseURL, laura.username, laura.password);
  await expectWorkspaceOf(operator, demoTenant.name);
  const nav = navigation(operator);
  for (const shown of ['Nueva venta', 'Devoluciones', 'Cuadre de caja']) await expect(nav.getByRole('button', { name: shown, exact: true })).toBeVisible();
  for (const hidden of ['Pedidos y rutas', 'Inventario', 'Reporte de ventas']) await expect(nav.getByRole('button', { name: hidden, exact: true })).toHaveCount(0);
  await expect(operator.getByRole('button', { name: 'Configuración' })).toHaveCount(0);

  const permissions = await settings.permissions();
  await permissions.switch('Cuadre de caja').uncheck();
  await permissions.saveModules();
  expect((await standin.tenant(demoTenantId)).operatorModules).toMatchObject({ cash: false, sales: true });
  await operator.reload();
  await expectWorkspaceOf(operator, demoTenant.name);
  await expect(navigation(operator).getByRole('button', { name: 'Nueva venta', exact: true })).toBeVisible();
  await expect(navigation(operator).getByRole('button', { name: 'Cuadre de caja', exact: true })).toHaveCount(0);
  await operator.context().close();
});

test('a duplicate username or e-mail shows the server\'s message and creates nobody', async ({ page, signedIn }) => {
  const { access } = await ownerAccess(page, signedIn);
  await expect(access.row(demoUser.displayName)).toBeVisible();
  const before = (await standin.tenant(demoTenantId)).operators;

  await access.create({ ...laura, username: demoUser.username });
  await expect(access.message).toHaveText('Ese usuario ya está en uso.');
  // The panel stays open with what was typed, so the owner corrects one field.
  await expect(access.field('Nombre de usuario')).toHaveValue(demoUser.username);
  await access.field('Nombre de usuario').fill(laura.username);
  await access.field('Correo del operador').fill(demoOwner.email.toUpperCase());
  await access.body.getByRole('button', { name: 'Crear acceso' }).click();
  await expect(access.message).toHaveText('Ese correo ya está en uso.');

  expect((await standin.tenant(demoTenantId)).operators).toEqual(before);
  await expect(access.body.getByRole('listitem')).toHaveCount(before.length);
});

test('an alias gets a real e-mail that then signs in, and a replaced password signs in in place of the old one', async ({ page, signedIn, browser, baseURL }) => {
  const { access } = await ownerAccess(page, signedIn);
  await access.expectTile('Alias por migrar', 1);
  // A pending alias draws its count for attention, unlike the other counts.
  const attention = await access.tileNumberColor('Alias por migrar');
  expect(attention).not.toBe(await access.tileNumberColor('Operadores activos'));
  await access.manage(aliasOperator.displayName);
  // Without a recovery e-mail the field starts empty rather than showing the alias.
  await expect(access.field('Correo del operador')).toHaveValue('');
  await access.saveIdentity(aliasOperator.displayName, 'Bruno.Pardo@Correo.test');
  await expect(access.message).toHaveText('Datos actualizados para Bruno Pardo. Su correo ya sirve para ingresar y recuperar la clave.');
  await expect(access.row('Bruno Pardo')).toContainText('Correo: bruno.pardo@correo.test');
  await expect(access.row('Bruno Pardo')).toContainText('Recuperación por correo activa');
  await access.expectTile('Alias por migrar', 0);
  expect(await access.tileNumberColor('Alias por migrar')).not.toBe(attention);

  const byEmail = await operatorBrowser(browser, baseURL, 'bruno.pardo@correo.test', aliasOperator.password);
  await expectWorkspaceOf(byEmail, demoTenant.name);
  await byEmail.context().close();

  const replaced = 'bodega-nueva-31';
  await access.manage('Bruno Pardo');
  await access.replacePassword(replaced);
  await expect(access.message).toHaveText('Clave actualizada para Bruno Pardo. Ya puede ingresar con su nueva clave.');
  await expect(access.field('Nueva clave')).toHaveCount(0);
  expect(await page.evaluate(() => JSON.stringify({ ...localStorage, ...sessionStorage }))).not.toContain(replaced);

  const withOld = await operatorBrowser(browser, baseURL, aliasOperator.username, aliasOperator.password);
  await expect(withOld.getByRole('alert')).toContainText('Usuario o contraseña incorrectos');
  await withOld.context().close();
  const withNew = await operatorBrowser(browser, baseURL, aliasOperator.username, replaced);
  await expectWorkspaceOf(withNew, demoTenant.name);
  await withNew.context().close();
});
