import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, demoUser, standin } from '../support/standin';
import { MovementPage } from './movementPage';

// Product creation by the owner of Tienda Demo, against the stand-in.
test.beforeEach(() => standin.reset());

/** True when the last digit of the 13 is the EAN-13 check digit of the first 12. */
function hasValidEanCheckDigit(barcode: string): boolean {
  const digits = [...barcode].map(Number);
  const weighted = digits.slice(0, 12).reduce((sum, digit, index) => sum + digit * (index % 2 === 0 ? 1 : 3), 0);
  return (10 - (weighted % 10)) % 10 === digits[12];
}

test('an owner creates a product with a new group and a "Por mayor" price, then enters its first 12 units', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Crear productos', exact: true }).click();
  const form = page.locator('.workspace-panel-crear:not([hidden])');
  await expect(form.getByRole('heading', { level: 1, name: 'Nuevo producto' })).toBeVisible();

  await form.getByLabel('¿Cómo se llama?').fill('Chorizo Santarrosano Mega');
  await form.getByLabel('¿A cuánto lo vendes?').pressSequentially('11900');
  await form.getByLabel('¿Cuánto te cuesta?').pressSequentially('5950');
  await form.getByLabel('Gravado 19%').check();
  await expect(form.getByText('Precio final $ 11.900 · ganas $ 5.000 por unidad · margen 50%')).toBeVisible();

  await form.getByRole('button', { name: 'Más detalles (opcional)' }).click();
  const group = form.getByLabel('Grupo del producto');
  await expect(group).toBeEnabled();
  await group.selectOption('__create_product_group__');
  await form.getByLabel('Nombre del nuevo grupo').fill('Embutidos');
  await form.getByRole('button', { name: 'Guardar grupo' }).click();
  await expect(group.locator('option:checked')).toHaveText('Embutidos');

  await form.getByRole('button', { name: 'Agregar lista de precios' }).click();
  await form.getByRole('combobox', { name: 'Lista de precios' }).selectOption('__create_price_list__');
  await form.getByLabel('Nombre de la nueva lista').fill('Por mayor');
  await form.getByRole('button', { name: 'Guardar lista' }).click();
  await expect(form.getByRole('combobox', { name: 'Lista de precios' }).locator('option:checked')).toHaveText('Por mayor');
  await form.getByLabel('Precio para esta lista').pressSequentially('9520');
  await expect(form.getByText('Ganancia $ 3.000 · margen 38%')).toBeVisible();
  // Not the defaults, so that their return after the save shows.
  await form.getByLabel('Avísame si quedan menos de').fill('4');

  await form.getByRole('button', { name: 'Guardar producto' }).click();
  const dialog = page.getByRole('dialog', { name: '¡Producto listo! Ahora agrégale existencias y a vender.' });
  const saved = await dialog.getByText(/^Quedó guardado como /).textContent();
  const [, reference, barcode] = /^Quedó guardado como (\S+), con el código (\d+)\.$/.exec(saved ?? '') ?? [];
  expect(reference).toMatch(/^PRD-\d{6}$/);
  expect(barcode).toMatch(/^\d{13}$/);
  expect(hasValidEanCheckDigit(barcode!)).toBe(true);

  const held = (await standin.tenant(demoTenantId)).products.find((product) => product.barcode === barcode);
  expect(held).toMatchObject({ name: 'Chorizo Santarrosano Mega', reference, stock: 0 });

  await dialog.getByRole('button', { name: 'Ingresar existencias' }).click();
  const entry = new MovementPage(page, 'entrada');
  await expect(entry.panel.getByRole('heading', { level: 1, name: 'Entrada de productos' })).toBeVisible();
  // The entry reads the catalogue again, so the new product is already there to receive stock.
  await entry.scan(barcode!);
  await entry.quantityOf('Chorizo Santarrosano Mega').fill('12');
  await entry.confirm();
  const document = page.getByRole('dialog', { name: /^Entrada de productos ENT-\d{4}$/ });
  const row = document.getByRole('row', { name: /Chorizo Santarrosano Mega/ });
  // Columns: product, reference, quantity, unit cost, total, before, after.
  await expect(row.getByRole('cell').nth(5)).toHaveText('0');
  await expect(row.getByRole('cell').nth(6)).toHaveText('12');
  await document.getByRole('button', { name: 'Cerrar documento' }).click();

  await page.getByRole('tab', { name: 'Crear producto' }).click();
  await expect(form.getByLabel('¿Cómo se llama?')).toHaveValue('');
  await expect(form.getByLabel('Gravado 5%')).toBeChecked();
  await form.getByRole('button', { name: 'Más detalles (opcional)' }).click();
  await expect(form.getByLabel('Avísame si quedan menos de')).toHaveValue('10');
  await expect(form.getByLabel('Grupo del producto').locator('option', { hasText: 'Embutidos' })).toHaveCount(1);
});

test('the product task is not offered to an operator', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const nav = page.getByRole('navigation', { name: 'Módulos del punto de venta' });
  await expect(nav.getByRole('button').first()).toBeVisible();
  await expect(nav.getByRole('button', { name: 'Crear productos', exact: true })).toHaveCount(0);
});
