import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { keepPagesAsPrinted, printToPdf } from '../support/printedPdf';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { drawnOnTopOfEachOther, shopScreens } from '../support/shopScreens';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { DeliveriesPage, heldDeliveries, orderSaleReady, saveOrderSale, seededOrders } from './deliveriesPage';

// Orders taken, prepared into packages, labelled and invoiced alone, in a second tab or in a
// batch, against the stand-in; the stand-in never invoices an order twice.

test.beforeEach(() => standin.reset());

async function openDeliveries(page: Page, signedIn: (user: typeof demoOwner) => Promise<void>): Promise<DeliveriesPage> {
  await signedIn(demoOwner);
  return DeliveriesPage.open(page);
}

/** The sale tabs opened for orders, in the order they were opened. */
const orderTabs = (page: Page) => page.locator('[role="tab"][aria-controls^="workspace-panel-facturacion-"]:not([aria-controls="workspace-panel-facturacion-1"])');

test('an order is taken, prepared in two packages, invoiced in its own tab and labelled', async ({ page, signedIn }) => {
  await keepPagesAsPrinted(page);
  const deliveries = await openDeliveries(page, signedIn);
  await deliveries.chooseCustomer('Lucía Restrepo');
  // Choosing the customer fills the delivery address with hers.
  await expect(deliveries.form.getByLabel('Dirección de entrega')).toHaveValue('Calle 10 # 5-20');
  await deliveries.addProduct('café', 3);
  await deliveries.addProduct('gaseosa', 2);
  await deliveries.saveButton().click();
  await expect(deliveries.message).toHaveText('Pedido guardado. Aún no se ha vendido ni cobrado.');
  const card = deliveries.card('PED-12');
  await expect(card).toContainText('2 líneas · 0 paquetes · Por preparar');

  await deliveries.prepare('PED-12', 2, [
    { product: 'Café molido 500 g', package: 1, quantity: 2 },
    { product: 'Café molido 500 g', package: 2, quantity: 1 },
  ]);
  await expect(card).toContainText('2 líneas · 2 paquetes · Listo para facturar');
  const order = (await heldDeliveries(demoTenantId)).orders.find((entry) => entry.number === 'PED-12')!;
  const [cafe, gaseosa] = order.lines.map((line) => line.lineId);
  expect(order.packages).toEqual([
    { number: 1, contents: [{ lineId: cafe, quantity: 2 }, { lineId: gaseosa, quantity: 2 }] },
    { number: 2, contents: [{ lineId: cafe, quantity: 1 }] },
  ]);

  await card.getByRole('button', { name: 'Facturar pedido' }).click();
  await expect(orderTabs(page)).toHaveCount(1);
  const sale = new SalePage(page);
  await orderSaleReady(sale, 'PED-12');
  // The order's lines are taken as they are: no product search, no quantity to change.
  await expect(sale.search).toHaveCount(0);
  await expect(sale.quantityOf('Café molido 500 g')).toBeDisabled();
  const number = await saveOrderSale(sale);

  await deliveries.showTab();
  await expect(card).toContainText(`2 líneas · 2 paquetes · Facturado ${number}`);
  expect((await heldDeliveries(demoTenantId)).salesOf(order.id).map((held) => held.number)).toEqual([number]);

  await card.getByText('Etiquetas (2)').click();
  await card.getByRole('button', { name: 'Etiqueta 1/2' }).click();
  const preview = page.getByRole('dialog', { name: 'Vista previa para imprimir' });
  await preview.getByRole('button', { name: 'Imprimir etiqueta' }).click();
  const folder = mkdtempSync(join(tmpdir(), 'tendral-package-label-'));
  try {
    const { pages, text } = await printToPdf(page, join(folder, 'label.pdf'));
    expect(pages).toBe(1);
    expect(text).toContain('Paquete 1 de 2');
    expect(text).toContain('Entregar a');
    expect(text).toContain('Pedido PED-12');
    expect(text).not.toContain('Paquete 2 de 2');
    expect(text).not.toContain('¿Qué necesita tu cliente?');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('cancelling a draft asks first, keeps focus in its dialog and leaves with Escape', async ({ page, signedIn }) => {
  const deliveries = await openDeliveries(page, signedIn);
  const { number, id } = seededOrders.draftToday;
  const cancelButton = deliveries.card(number).getByRole('button', { name: `Cancelar ${number}` });
  await cancelButton.click();
  const dialog = page.getByRole('alertdialog', { name: `¿Cancelar ${number}?` });
  const [back, confirm] = [dialog.getByRole('button', { name: 'Volver' }), dialog.getByRole('button', { name: 'Sí, cancelar pedido' })];
  await expect(back).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(confirm).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(back).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  await expect(confirm).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
  await expect(cancelButton).toBeFocused();
  expect((await heldDeliveries(demoTenantId)).orders.find((order) => order.id === id)!.status).toBe('draft');

  await cancelButton.click();
  await confirm.click();
  await expect(dialog).toHaveCount(0);
  await expect(deliveries.message).toHaveText('Pedido cancelado. No se modificaron ventas, dinero ni inventario.');
  await expect(deliveries.card(number)).toContainText('Cancelado');
  await expect(deliveries.card(number).getByRole('button')).toHaveCount(0);
  expect((await heldDeliveries(demoTenantId)).orders.find((order) => order.id === id)!.status).toBe('cancelled');
});

test('reopening a prepared order drops its packages and starts editing it', async ({ page, signedIn }) => {
  const deliveries = await openDeliveries(page, signedIn);
  const { number, id } = seededOrders.prepared;
  await deliveries.card(number).getByRole('button', { name: 'Volver a editar' }).click();
  await expect(deliveries.message).toHaveText('Pedido listo para editar. Confirma los paquetes nuevamente al terminar.');
  await expect(deliveries.panel.getByRole('heading', { name: 'Editar pedido' })).toBeVisible();
  await expect(deliveries.form.getByLabel('Dirección de entrega')).toHaveValue('Carrera 15 # 80-12');
  await expect(deliveries.saveButton()).toHaveText('Guardar cambios');
  await expect(deliveries.card(number)).toContainText('2 líneas · 0 paquetes · Por preparar');
  const held = (await heldDeliveries(demoTenantId)).orders.find((order) => order.id === id)!;
  expect([held.status, held.packages]).toEqual(['draft', []]);
});

test('a batch of three invoices two and leaves one pending for later', async ({ page, signedIn }) => {
  const deliveries = await openDeliveries(page, signedIn);
  await deliveries.showAllOrders();
  const { draftToday, draftTomorrow, prepared } = seededOrders;
  for (const { number } of [draftToday, draftTomorrow]) await deliveries.prepare(number, 1);
  for (const { number } of [draftToday, draftTomorrow, prepared]) {
    await deliveries.panel.getByRole('checkbox', { name: `Seleccionar ${number} para facturar en lote` }).check();
  }
  await deliveries.panel.getByRole('button', { name: 'Facturar seleccionados (3)' }).click();
  await expect(deliveries.panel.getByRole('heading', { name: 'Una factura por pedido' })).toBeVisible();
  const progress = deliveries.panel.getByRole('status').filter({ hasText: 'facturados ·' });
  const steps = deliveries.panel.getByRole('navigation', { name: 'Pedidos del lote' });
  const sale = deliveries.batchSale();

  await orderSaleReady(sale, draftToday.number);
  const first = await saveOrderSale(sale);
  await expect(deliveries.panel.getByText(`${draftToday.number} facturado: ${first}`)).toBeVisible();
  await deliveries.panel.getByRole('button', { name: `Continuar con ${draftTomorrow.number}` }).click();
  await orderSaleReady(sale, draftTomorrow.number);
  await deliveries.panel.getByRole('button', { name: 'Dejar este pedido pendiente' }).click();
  await expect(steps.getByRole('button', { name: `${draftTomorrow.number} · Requiere atención` })).toBeVisible();
  await expect(progress).toHaveText('1 de 3 facturados · 1 requiere atención');

  await orderSaleReady(sale, prepared.number);
  const third = await saveOrderSale(sale);
  await expect(steps.getByRole('button', { name: `${prepared.number} · Facturado ${third}` })).toBeDisabled();
  // The pending order is neither current nor invoiced, so it is the next one again.
  await expect(deliveries.panel.getByRole('button', { name: `Continuar con ${draftTomorrow.number}` })).toBeVisible();
  await expect(progress).toHaveText('2 de 3 facturados · 1 requiere atención');

  await deliveries.panel.getByRole('button', { name: 'Volver a pedidos' }).click();
  await expect(deliveries.card(draftToday.number)).toContainText(`Facturado ${first}`);
  await expect(deliveries.card(prepared.number)).toContainText(`Facturado ${third}`);
  await expect(deliveries.card(draftTomorrow.number)).toContainText('Listo para facturar');
  await expect(deliveries.panel.getByRole('checkbox', { name: `Seleccionar ${draftTomorrow.number} para facturar en lote` })).not.toBeChecked();
  const held = await heldDeliveries(demoTenantId);
  expect([draftToday, draftTomorrow, prepared].map(({ id }) => held.salesOf(id).length)).toEqual([1, 0, 1]);
});

test('an order save whose answer is lost is saved again as the same one order', async ({ page, signedIn }) => {
  const deliveries = await openDeliveries(page, signedIn);
  await deliveries.chooseCustomer('Andrés Mejía');
  await deliveries.addProduct('arroz', 4);
  // The stand-in saves the order but the answer never arrives.
  await standin.inject({ path: '/v1/deliveries/orders', method: 'POST', drop: true });
  await deliveries.saveButton().click();
  await expect(deliveries.message).toHaveText('No pudimos conectar con el servidor. Revisa la conexión.');
  await expect(deliveries.saveButton()).toHaveText('Guardar pedido');
  await expect(deliveries.form.getByText(/^Arroz 500 g · /)).toBeVisible();
  await deliveries.saveButton().click();
  await expect(deliveries.message).toHaveText('Pedido guardado. Aún no se ha vendido ni cobrado.');
  const { orders } = await heldDeliveries(demoTenantId);
  expect(orders.filter((order) => order.customerId === 'customer-andres' && order.status === 'draft').map((order) => order.number)).toEqual(['PED-2', 'PED-12']);
  await expect(deliveries.card('PED-12')).toContainText('1 línea · 0 paquetes · Por preparar');
});

test('an order invoiced in one sale tab is refused in a second one, and held with one sale', async ({ page, signedIn }) => {
  const deliveries = await openDeliveries(page, signedIn);
  const { number, id } = seededOrders.prepared;
  const invoiceButton = deliveries.card(number).getByRole('button', { name: 'Facturar pedido' });
  await invoiceButton.click();
  await deliveries.showTab();
  await invoiceButton.click();
  await expect(orderTabs(page)).toHaveCount(2);

  const sale = new SalePage(page);
  await orderSaleReady(sale, number);
  const saved = await saveOrderSale(sale);

  await orderTabs(page).first().click();
  await orderSaleReady(sale, number);
  await sale.validateButton().click();
  await expect(sale.validation()).toBeVisible();
  await sale.saveButton().click();
  await expect(sale.saveError()).toHaveText('Este pedido ya fue facturado.');
  const held = await heldDeliveries(demoTenantId);
  expect(held.salesOf(id).map((entry) => entry.number)).toEqual([saved]);
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the order form's controls sit apart, in the page's type`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    const deliveries = await openDeliveries(page, signedIn);
    const form = deliveries.form.filter({ has: page.getByRole('heading', { name: '¿Qué necesita tu cliente?' }) });
    const search = form.getByRole('combobox', { name: 'Producto', exact: true });
    await search.fill('gaseosa');
    await search.press('Enter');
    await expect(form.getByRole('spinbutton', { name: 'Cantidad', exact: true })).toBeFocused();
    const controls = await form.locator('input, select, textarea, button').all();
    for (const [index, control] of controls.entries()) {
      for (const other of controls.slice(index + 1)) {
        expect(await drawnOnTopOfEachOther(control, other), `${await control.getAttribute('id')} / ${await other.getAttribute('id')}`).toBe(false);
      }
    }
    const pageType = await page.evaluate(() => getComputedStyle(document.body).fontFamily);
    const controlTypes = await form.locator('input, select, textarea').evaluateAll((controls) => controls.map((control) => getComputedStyle(control).fontFamily));
    expect(new Set(controlTypes)).toEqual(new Set([pageType]));
  });
}
