import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { controlTextFits, drawnOnTopOfEachOther, placeholderFits, shopScreens } from '../support/shopScreens';
import { demoUser, standin } from '../support/standin';

// The sale screen against the stand-in's Tienda Demo, as its operator `caja`.
test.beforeEach(() => standin.reset());

const cafe = '7701234567890';
const gaseosa = '7700000000048';
const cable = '7700000000055';

test('the cash gate asks once per register situation and never blocks selling', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  // Sede Centro has not been opened today; the operator, who has the cash switch, may go and open it.
  await expect(sale.gate).toContainText('Antes de la primera venta');
  await expect(sale.gate.getByRole('button', { name: 'Abrir y contar caja' })).toBeVisible();
  await sale.passGate();

  await sale.scan(cafe);
  await expect(sale.lines()).toHaveCount(1);
  // A sale in progress is never interrupted: another branch waits for an empty cart.
  await sale.choose('Sucursal', 'Sede Chapinero');
  await expect(sale.gate).toHaveCount(0);
  await sale.panel.getByRole('button', { name: 'Quitar Café molido 500 g' }).click();
  // Chapinero's register was opened yesterday: that does not count as open today.
  await expect(sale.gate).toBeVisible();
  await sale.passGate();
  await expect(sale.panel.locator('.invoice-context-card').getByLabel('Sucursal')).toHaveValue('branch-chapinero');
});

test('scans add and merge lines, volume rules switch lists both ways, and stock holds quantities', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();

  await sale.scan(cafe);
  await expect(sale.line('Café molido 500 g')).toContainText('$ 21.000');
  await expect(sale.search).toBeFocused();
  await expect(sale.search).toHaveValue('');
  await sale.scan(cafe);
  await expect(sale.lines()).toHaveCount(1);
  await expect(sale.quantityOf('Café molido 500 g')).toHaveValue('2');
  await expect(sale.footer('total')).toHaveText('$ 42.000');
  await sale.panel.getByRole('button', { name: 'Quitar Café molido 500 g' }).click();

  // Gaseosa: General 3,000; Mayorista 2,500 from 10 units.
  await sale.scan(gaseosa);
  await sale.quantityOf('Gaseosa 400 ml').fill('9');
  await expect(sale.footer('total')).toHaveText('$ 27.000');
  await sale.scan(gaseosa);
  await expect(sale.quantityOf('Gaseosa 400 ml')).toHaveValue('10');
  await expect(sale.line('Gaseosa 400 ml')).toContainText('Mayorista');
  await expect(sale.footer('total')).toHaveText('$ 25.000');
  await sale.quantityOf('Gaseosa 400 ml').fill('9');
  await expect(sale.line('Gaseosa 400 ml')).toContainText('General');
  await expect(sale.footer('total')).toHaveText('$ 27.000');

  // More than the bodega holds is refused, and the line keeps its quantity.
  await sale.quantityOf('Gaseosa 400 ml').fill('61');
  await expect(sale.message).toHaveText('La cantidad no se cambió: usa hasta 3 decimales y no superes las existencias disponibles.');
  await sale.quantityOf('Gaseosa 400 ml').blur();
  await expect(sale.quantityOf('Gaseosa 400 ml')).toHaveValue('9');

  // The Cable has 2.5 metres: two scans fit, the third does not.
  await sale.scan(cable);
  await sale.scan(cable);
  await expect(sale.quantityOf('Cable eléctrico (metro)')).toHaveValue('2');
  await sale.scan(cable);
  await expect(sale.message).toHaveText('Escribe una cantidad positiva con hasta 3 decimales, sin superar las existencias disponibles.');
  await expect(sale.quantityOf('Cable eléctrico (metro)')).toHaveValue('2');
  await expect(sale.line('Cable eléctrico (metro)')).toContainText('0,5 disponibles');
});

test('the arrows skip a product without stock, and Enter walks the draft line into the cart', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();

  // "le" finds Cable eléctrico and Linterna LED (no stock, listed last and disabled).
  await sale.search.fill('le');
  await expect(sale.results()).toHaveText([/Cable eléctrico/, /Linterna LED/]);
  await expect(sale.panel.getByRole('button', { name: 'Seleccionar Linterna LED' })).toBeDisabled();
  await sale.search.press('ArrowDown');
  await sale.search.press('ArrowDown');
  await expect(sale.panel.locator('.invoice-search-results [data-active]')).toContainText('Cable eléctrico');
  await sale.search.press('ArrowUp');
  await expect(sale.panel.locator('.invoice-search-results [data-active]')).toContainText('Cable eléctrico');

  await sale.search.press('Enter');
  const list = sale.panel.getByLabel('Lista de precios del producto');
  await expect(list).toBeFocused();
  await expect(sale.search).toHaveValue('Cable eléctrico (metro)');
  await list.press('Enter');
  const quantity = sale.panel.getByRole('spinbutton', { name: 'Cantidad', exact: true });
  await expect(quantity).toBeFocused();
  await page.keyboard.type('1,5'.replace(',', '.'));
  await quantity.press('Enter');
  const price = sale.panel.getByRole('textbox', { name: 'Valor unitario' });
  await expect(price).toBeFocused();
  await page.keyboard.type('2000');
  await price.press('Enter');
  const discount = sale.panel.getByRole('spinbutton', { name: 'Descuento', exact: true });
  await expect(discount).toBeFocused();
  await page.keyboard.type('10');
  await discount.press('Enter');
  await expect(sale.panel.getByRole('button', { name: 'Agregar Cable eléctrico (metro)' })).toBeFocused();
  await page.keyboard.press('Enter');

  // 2,000 × 1.5 = 3,000 less 10 %.
  await expect(sale.line('Cable eléctrico (metro)')).toContainText('$ 2.700');
  await expect(sale.search).toBeFocused();
  await expect(sale.search).toHaveValue('');

  // Typing again starts the draft over.
  await sale.search.fill('ca');
  await sale.panel.getByRole('button', { name: 'Seleccionar Camiseta básica' }).click();
  await quantity.fill('3');
  await sale.search.fill('caf');
  await expect(quantity).toHaveValue('1');
});

test('the document type moves VAT in the footer, never the total, and a new bodega empties the cart', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await sale.scan('7700000000017');
  await expect(sale.footer('tax')).toHaveText('$ 0');
  await expect(sale.footer('total')).toHaveText('$ 11.900');
  await sale.choose('Tipo de factura', 'Electrónica');
  await expect(sale.footer('tax')).toHaveText('$ 1.900');
  await expect(sale.footer('subtotal')).toHaveText('$ 10.000');
  await expect(sale.footer('total')).toHaveText('$ 11.900');
  await expect(sale.line('Camiseta básica')).toContainText('19%');

  await sale.choose('Bodega', 'Bodega auxiliar');
  await expect(sale.lines()).toHaveCount(0);
  await expect(sale.panel).toContainText('La venta está lista para empezar');
  await expect(sale.footer('total')).toHaveText('$ 0');
  // The document type stays as chosen.
  await expect(sale.panel.locator('.invoice-context-card').getByLabel('Tipo de factura')).toHaveValue('electronic');
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the chosen product's name and the sale's context are read whole`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    const sale = await SalePage.open(page, signedIn, demoUser);
    await sale.passGate();
    await sale.search.fill('gaseosa');
    await sale.results().first().click();
    await expect(sale.search).toHaveValue('Gaseosa 400 ml');
    expect(await drawnOnTopOfEachOther(sale.panel.getByText('✓ Seleccionado'), sale.search)).toBe(false);
    expect(await controlTextFits(sale.search)).toBe(true);
    const entry = sale.panel.locator('.invoice-product-search');
    expect(await entry.evaluate((card) => card.scrollWidth <= card.clientWidth)).toBe(true);

    const context = sale.panel.locator('.invoice-context-card');
    for (const label of ['Tipo de factura', 'Sucursal', 'Bodega', 'Vendedor']) {
      expect(await controlTextFits(context.getByLabel(label)), label).toBe(true);
    }
    const customerName = sale.customer().locator('strong');
    expect(await customerName.evaluate((name) => name.scrollWidth <= name.clientWidth)).toBe(true);
  });
}

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the action bar stands below the cart, covers neither the search nor a line, and the search shows its whole placeholder`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    const sale = await SalePage.open(page, signedIn, demoUser);
    await sale.passGate();
    await sale.scan(cafe);
    const remove = sale.panel.getByRole('button', { name: 'Quitar Café molido 500 g' });
    const actionBar = sale.panel.locator('.invoice-action-bar');
    await expect(remove).toBeVisible();
    for (const control of [sale.search, remove]) {
      await control.scrollIntoViewIfNeeded();
      expect.soft(await drawnOnTopOfEachOther(control, actionBar), String(control)).toBe(false);
    }
    // The scan empties the search, whose placeholder is read whole again.
    await expect(sale.search).toHaveValue('');
    expect.soft(await placeholderFits(sale.search)).toBe(true);
  });
}
