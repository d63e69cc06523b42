import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { SettingsPage } from './settingsPage';

// The rules the sale screen obeys: repeated products, volume price rules for
// one product or for the whole catalogue, and own credit.

const held = async () => (await standin.tenant(demoTenantId)).settings;
const ruleWrites = async () => (await standin.requests()).filter((request) => request.method === 'PUT' && request.path === '/v1/settings/invoice-price-rules');

test.describe('with the fixture', () => {
  test.beforeEach(() => standin.reset());

  test('the repeated-product choice is saved and read back', async ({ page, signedIn }) => {
    await signedIn(demoOwner);
    let settings = await SettingsPage.open(page);
    await settings.waitUntilLoaded();
    let body = await settings.openSection('Productos repetidos');
    await expect(settings.badge('Productos repetidos')).toContainText('Normal');
    await body.getByRole('radio', { name: /Crear una nueva línea cada vez/ }).check();
    await body.getByRole('button', { name: 'Guardar comportamiento' }).click();
    await expect(settings.message).toContainText('Comportamiento de productos repetidos guardado.');
    await expect(settings.badge('Productos repetidos')).toContainText('Líneas separadas');
    expect((await held()).repeatedProductLineBehavior).toBe('separate');

    await page.reload();
    settings = await SettingsPage.open(page);
    await settings.waitUntilLoaded();
    body = await settings.openSection('Productos repetidos');
    await expect(body.getByRole('radio', { name: /Crear una nueva línea cada vez/ })).toBeChecked();
  });

  test('a product priced in one list offers no rule; one priced in two gets a single rule', async ({ page, signedIn }) => {
    await signedIn(demoOwner);
    const settings = await SettingsPage.open(page);
    await settings.waitUntilLoaded();
    const card = await settings.openSection('Reglas de facturación');
    await expect(settings.badge('Reglas de facturación')).toContainText('1 activa');
    const product = card.getByRole('combobox', { name: 'Producto', exact: true });
    const submit = card.getByRole('button', { name: 'Agregar regla' });

    await product.selectOption({ label: 'Café molido 500 g' });
    await expect(card.getByText('Este producto necesita tener precio en al menos dos listas para crear una regla.')).toBeVisible();
    await expect(submit).toBeDisabled();

    await product.selectOption({ label: 'Aceite de girasol 1 L' });
    await expect(card.getByRole('combobox', { name: 'Desde esta lista', exact: true })).toContainText('General · $ 11.500');
    await expect(card.getByRole('combobox', { name: 'Cambiar automáticamente a', exact: true })).toContainText('Mayorista · $ 10.500');
    await card.getByLabel('Unidades mínimas', { exact: true }).fill('6');
    await submit.click();
    await expect(card.getByText('Regla guardada. Se aplicará a las nuevas líneas de venta.')).toBeVisible();
    const listed = card.getByRole('listitem').filter({ hasText: 'Aceite de girasol 1 L' });
    await expect(listed).toContainText('6 o más en línea · General → Mayorista');
    await expect(listed).toContainText('Activa');
    await expect(settings.badge('Reglas de facturación')).toContainText('2 activas');
    expect((await held()).invoicePriceRules.at(-1)).toEqual({
      id: expect.any(String),
      productId: 'product-aceite',
      sourcePriceListId: 'list-general',
      targetPriceListId: 'list-mayorista',
      minimumQuantity: 6,
      active: true,
    });
  });

  test('disabling own credit takes "Crédito propio" out of the payment methods; enabling brings it back', async ({ page, signedIn }) => {
    await signedIn(demoOwner);
    const settings = await SettingsPage.open(page);
    await settings.waitUntilLoaded();
    const credit = await settings.openSection('Ventas a crédito');
    const methods = await settings.catalogue('Medios de pago');
    await expect(methods.option('Crédito propio')).toBeVisible();

    await credit.getByRole('switch', { name: 'Crédito propio' }).uncheck();
    await expect(settings.badge('Ventas a crédito')).toContainText('Inactivo');
    await credit.getByRole('button', { name: 'Guardar Crédito propio' }).click();
    await expect(settings.message).toContainText('Crédito propio quedó desactivado para nuevas ventas.');
    await expect(methods.option('Crédito propio')).toHaveCount(0);
    let stored = await held();
    expect(stored.creditSettings.enabled).toBe(false);
    expect(stored.paymentMethods.map((method) => method.name)).not.toContain('Crédito propio');

    await credit.getByRole('switch', { name: 'Crédito propio' }).check();
    await credit.getByRole('button', { name: 'Guardar Crédito propio' }).click();
    await expect(settings.message).toContainText('Crédito propio quedó listo. Cartera ya está disponible en Mis clientes.');
    await expect(methods.option('Crédito propio')).toBeVisible();
    stored = await held();
    expect(stored.creditSettings).toMatchObject({ enabled: true, paymentMethodId: 'pm-credito', termDays: 30 });
  });

  test('refused credit terms show the server sentence and keep the typed values', async ({ page, signedIn }) => {
    await signedIn(demoOwner);
    const settings = await SettingsPage.open(page);
    await settings.waitUntilLoaded();
    const credit = await settings.openSection('Ventas a crédito');
    const before = (await held()).creditSettings;
    await credit.getByLabel('¿Cómo paga?', { exact: true }).selectOption({ label: 'Por cuotas' });
    const installments = credit.getByLabel('Número de cuotas', { exact: true });
    await expect(installments).toHaveValue('2');
    await installments.fill('40');
    await credit.getByRole('button', { name: 'Guardar Crédito propio' }).click();
    await expect(settings.message).toContainText('Un solo pago va en 1 cuota; por cuotas, de 2 a 36 cuotas.');
    await expect(installments).toHaveValue('40');
    expect((await held()).creditSettings).toEqual(before);
  });
});

test('the all-products run saves one rule per product priced in both lists, and a second run updates them', async ({ page, signedIn }) => {
  await standin.reset({ catalogue: { tenantId: demoTenantId, products: 40, pricedInEveryList: 25, extraPriceLists: ['Distribuidor'] } });
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const card = await settings.openSection('Reglas de facturación');
  const product = card.getByRole('combobox', { name: 'Producto', exact: true });
  const submit = card.getByRole('button', { name: 'Agregar regla' });

  await product.selectOption({ label: 'Todos los productos' });
  await expect(card.getByText('Se configurarán 25 producto(s) con precio en ambas listas. Los demás no se modificarán.')).toBeVisible();
  await card.getByRole('combobox', { name: 'Cambiar automáticamente a', exact: true }).selectOption({ label: 'Mayorista' });
  await submit.click();
  await expect(card.getByText('Regla guardada para 25 producto(s). 15 sin precio en ambas listas no se modificaron.')).toBeVisible();
  expect(await ruleWrites()).toHaveLength(25);
  const firstRun = (await held()).invoicePriceRules;
  expect(firstRun).toHaveLength(25);
  expect(new Set(firstRun.map((rule) => rule.targetPriceListId))).toEqual(new Set(['list-mayorista']));
  await expect(settings.badge('Reglas de facturación')).toContainText('25 activas');

  await product.selectOption({ label: 'Todos los productos' });
  await card.getByRole('combobox', { name: 'Cambiar automáticamente a', exact: true }).selectOption({ label: 'Distribuidor' });
  await submit.click();
  await expect(card.getByText('Regla guardada para 25 producto(s). 15 sin precio en ambas listas no se modificaron.')).toBeVisible();
  expect(await ruleWrites()).toHaveLength(50);
  const secondRun = (await held()).invoicePriceRules;
  expect(secondRun.map((rule) => rule.id)).toEqual(firstRun.map((rule) => rule.id));
  expect(new Set(secondRun.map((rule) => rule.targetPriceListId))).toEqual(new Set(['list-generated-1']));
  await expect(settings.badge('Reglas de facturación')).toContainText('25 activas');
});
