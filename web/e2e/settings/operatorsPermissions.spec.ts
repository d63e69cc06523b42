import type { Page } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { aliasOperator, demoOwner, demoTenant, demoTenantId, demoUser, standin } from '../support/standin';
import { SettingsPage } from './settingsPage';

// What the operators may open and what the sales reports show them, as the
// owner saves it in "Permisos": each save reaches the stand-in whole, survives
// a reload, and does not depend on the operator names having loaded.

const teamSales = 'Ver ventas de otros operadores en reportes';
const otherBranches = 'Ver ventas de otras sucursales en reportes';
const [centro, chapinero] = demoTenant.commercialBootstrap.branches;

async function openPermissions(page: Page) {
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  return { settings, permissions: await settings.permissions() };
}

test('report permissions and a branch assignment save, survive a reload, and hidden pairs are kept', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoOwner);
  let { permissions } = await openPermissions(page);
  await expect(permissions.switch(teamSales)).not.toBeChecked();
  await expect(permissions.body.getByText('Sucursales que puede consultar cada operador')).toHaveCount(0);

  await permissions.switch(teamSales).check();
  await expect(permissions.switch(otherBranches)).not.toBeChecked();
  await permissions.branch(demoUser.displayName, chapinero!.name).check();
  await permissions.branch(aliasOperator.displayName, centro!.name).check();
  await permissions.branch(aliasOperator.displayName, centro!.name).uncheck();
  await permissions.branch(aliasOperator.displayName, chapinero!.name).check();
  await permissions.savePermissions();
  const assigned = [
    { userId: demoUser.id, branchId: chapinero!.id },
    { userId: aliasOperator.id, branchId: chapinero!.id },
  ];
  expect((await standin.tenant(demoTenantId)).reportPermissions).toEqual({ operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: assigned });

  await page.reload();
  ({ permissions } = await openPermissions(page));
  await expect(permissions.switch(teamSales)).toBeChecked();
  await expect(permissions.branch(demoUser.displayName, chapinero!.name)).toBeChecked();
  await expect(permissions.branch(demoUser.displayName, centro!.name)).not.toBeChecked();
  await expect(permissions.branch(aliasOperator.displayName, chapinero!.name)).toBeChecked();

  // Other branches on hides the assignment; its pairs still travel with the save.
  await permissions.switch(otherBranches).check();
  await expect(permissions.body.getByText('Sucursales que puede consultar cada operador')).toHaveCount(0);
  await permissions.savePermissions();
  expect((await standin.tenant(demoTenantId)).reportPermissions).toEqual({ operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: true, branches: assigned });
});

test('with the operator list failing, the alias text and "Volver a cargar" show, and the module and report switches still save', async ({ page, signedIn }) => {
  // The hidden "catalog" switch stored on must come back on.
  await standin.reset({ operatorModules: { [demoTenantId]: { catalog: true } } });
  await signedIn(demoOwner);
  // Both sections read the list, through one request: the names of "Permisos" and the rows of "Accesos de operadores".
  await standin.inject({ path: '/v1/settings/operators', method: 'GET', status: 500, body: { error: { message: 'Unexpected error while reading memberships' } } });
  const { settings, permissions } = await openPermissions(page);
  const access = await settings.operatorAccess();
  await expect(access.body.getByRole('alert')).toContainText('No pudimos cargar los accesos del equipo.');
  await expect(access.body.getByRole('alert')).toContainText(
    'Encontramos un acceso antiguo incompleto. Intenta nuevamente; los operadores válidos aparecerán sin bloquearse entre sí.',
  );
  await expect(access.body.getByRole('button', { name: 'Volver a cargar' })).toBeVisible();
  await expect(permissions.body.getByText('No pudimos cargar los nombres del equipo. Puedes guardar los permisos generales; reintenta para asignar sucursales.')).toBeVisible();
  const listReads = (await standin.requests()).filter((request) => request.method === 'GET' && request.path === '/v1/settings/operators');
  expect(listReads).toHaveLength(1);

  await permissions.switch('Inventario').check();
  await permissions.switch('Devoluciones').uncheck();
  await permissions.saveModules();
  const held = await standin.tenant(demoTenantId);
  expect(held.operatorModules).toMatchObject({ inventory: true, returns: false, catalog: true, sales: true });

  await permissions.switch(teamSales).check();
  // Without the names there is nobody to assign branches to.
  await expect(permissions.body.getByRole('checkbox', { name: centro!.name, exact: true })).toHaveCount(0);
  await permissions.savePermissions();
  expect((await standin.tenant(demoTenantId)).reportPermissions).toEqual({ operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: [] });

  // The list answers again on "Volver a cargar".
  await access.body.getByRole('button', { name: 'Volver a cargar' }).click();
  await expect(access.row(demoUser.displayName)).toBeVisible();
  await expect(access.body.getByRole('alert')).toHaveCount(0);
});
