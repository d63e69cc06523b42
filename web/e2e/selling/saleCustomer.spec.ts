import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoUser, otherTenant, otherTenantOwner, standin } from '../support/standin';

// The sale's customer: found, looked up at the tax authority, created, and the legacy tenant's
// imported customers merged once.
test.beforeEach(() => standin.reset());

test('the server search joins the loaded customers, one entry per customer', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await expect(sale.customer()).toContainText('Consumidor final');
  await expect(sale.balance()).toContainText('Al día');

  const dialog = await sale.openCustomerDialog();
  await dialog.getByPlaceholder('Nombre, cédula o NIT').fill('an');
  await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
  // Andrés Mejía is loaded and also found by the server; Ana María Ríos only by the server.
  await expect(dialog.getByRole('button', { name: /Ana María Ríos/ })).toHaveCount(1);
  await expect(dialog.getByRole('button', { name: /Andrés Mejía/ })).toHaveCount(1);

  await dialog.getByRole('button', { name: /Andrés Mejía/ }).click();
  await expect(dialog).toBeHidden();
  await expect(sale.customer()).toContainText('Andrés Mejía');
  await expect(sale.balance()).toHaveAttribute('data-balance', 'true');
  await expect(sale.balance()).toContainText('$ 60.000');
});

test('a number looked up at the tax authority becomes the sale\'s new customer; two digits cannot be looked up', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  const dialog = await sale.openCustomerDialog();
  const query = dialog.getByPlaceholder('Nombre, cédula o NIT');
  const lookup = dialog.getByRole('button', { name: 'Buscar en la DIAN' });

  await query.fill('90');
  await expect(lookup).toBeDisabled();
  await query.fill('900.555.111');
  await lookup.click();
  await expect(dialog).toContainText('Distribuciones Andinas S.A.S.');
  await dialog.getByRole('button', { name: 'Revisar y crear cliente' }).click();
  await expect(dialog.getByLabel('Cédula o NIT')).toHaveValue('900555111');
  await dialog.getByLabel('Dirección').fill('Calle 80 # 20-30');
  await dialog.getByRole('button', { name: 'Guardar cliente' }).click();
  await expect(dialog).toBeHidden();
  await expect(sale.customer()).toContainText('Distribuciones Andinas S.A.S.');
  await expect(sale.customer()).toContainText('900555111');
  await expect(sale.balance()).toContainText('Al día');

  // The new customer is in the page's list when the dialog opens again.
  const again = await sale.openCustomerDialog();
  await expect(again.getByRole('button', { name: /Distribuciones Andinas S.A.S./ })).toHaveCount(1);
});

test('the legacy tenant\'s imported customers and balances are merged once, also after a "commercial" change', async ({ page, signedIn }) => {
  // Otra Tienda's only register has never been opened: its gate is passed.
  const sale = await SalePage.open(page, signedIn, otherTenantOwner);
  await sale.passGate();
  await expect(sale.search).toBeVisible();

  const dialog = await sale.openCustomerDialog();
  await expect(dialog.getByRole('button', { name: /Ferretería El Tornillo/ })).toHaveCount(1);
  await dialog.getByRole('button', { name: /Comercial Andina/ }).click();
  await expect(sale.balance()).toContainText('$ 30.000');

  // Another window announces a change of the commercial data.
  await page.evaluate((tenantId) => {
    new BroadcastChannel('tendral-pos-tenant-data').postMessage({ occurredAt: Date.now(), originId: 'other-window', tenantId, topics: ['commercial'] });
  }, otherTenant.id);
  await expect.poll(async () => (await standin.requests()).filter((request) => request.path.includes('velmora_legacy_receivables')).length).toBeGreaterThan(1);
  await expect(sale.balance()).toContainText('$ 30.000');

  const again = await sale.openCustomerDialog();
  await expect(again.getByRole('button', { name: /Ferretería El Tornillo/ })).toHaveCount(1);
  await expect(again.getByRole('button', { name: /Comercial Andina/ })).toHaveCount(1);
});
