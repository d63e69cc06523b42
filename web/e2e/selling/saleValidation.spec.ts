import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { shopScreens } from '../support/shopScreens';
import { demoTenantId, demoUser, standin } from '../support/standin';

// Validating and saving a sale against the stand-in's Tienda Demo, as its operator `caja`.
test.beforeEach(() => standin.reset());

const camiseta = '7700000000017';
const queso = '7700000000024';
const arroz = '7700000000031';

const pesos = (amount: number) => `$ ${amount.toLocaleString('es-CO')}`;

async function workedExampleCart(sale: SalePage) {
  await sale.choose('Tipo de factura', 'Electrónica');
  await sale.scan(camiseta);
  await sale.quantityOf('Camiseta básica').fill('2');
  await sale.discountOf('Camiseta básica').fill('10');
  await sale.scan(queso);
  await sale.quantityOf('Queso campesino (kg)').fill('1.5');
  await sale.scan(arroz);
  await sale.quantityOf('Arroz 500 g').fill('3');
}

test('the worked example: 5 % off the invoice, cash with change, saved as FE-1 with the page’s figures', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await expect(sale.validateButton()).toBeDisabled();
  await workedExampleCart(sale);
  await expect(sale.footer('total')).toHaveText('$ 36.420');

  const dialog = await sale.openValidation();
  await expect(dialog.locator('.invoice-review-list')).toContainText('Factura electrónica · FE');
  await expect(dialog.locator('.invoice-review-list')).toContainText('3 líneas');
  await dialog.getByLabel('Descuento sobre el total').fill('5');
  await expect(sale.validationFigure('total')).toHaveText('$ 34.599');
  // The discount sets "Recibido" to the new total.
  await expect(dialog.getByLabel('Recibido')).toHaveValue('34.599');
  await dialog.getByLabel('Recibido').fill('50000');
  await expect(sale.validationFigure('change')).toHaveText('$ 15.401');
  await expect(sale.validationFigure('total-received')).toHaveText('$ 50.000');

  await dialog.getByLabel('Observaciones').fill('Entrega en mostrador');
  const review = (await dialog.locator('.invoice-review-list').innerText()).replace(/\s+/g, ' ');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  await expect(sale.documentPreview()).toContainText('FE-1');

  // Behind the preview the page starts the next sale.
  await expect(sale.lines()).toHaveCount(0);
  await expect(sale.message).toHaveText('¡Venta FE-1 guardada! Gran trabajo: una venta más que impulsa el negocio.');

  const { sales } = await standin.tenant(demoTenantId);
  expect(sales).toHaveLength(1);
  const held = sales[0]!;
  expect(held).toMatchObject({ number: 'FE-1', documentType: 'electronic', invoiceDiscountPercent: 5, totalCop: 34_599, notes: 'Entrega en mostrador' });
  expect(held.grossTotalCop - held.totalDiscountCop).toBe(34_599);
  expect(held.lines.map((line) => line.lineTotalCop).reduce((sum, total) => sum + total, 0)).toBe(34_599);
  // The review showed the same subtotal, VAT and discounts the server computed on its own.
  expect(review).toContain(`Subtotal ${pesos(held.subtotalCop)}`);
  expect(review).toContain(`IVA ${pesos(held.taxCop)}`);
  expect(review).toContain(`Descuento por productos - ${pesos(held.lineDiscountCop)}`);
  expect(review).toContain(`Descuento sobre factura % - ${pesos(held.invoiceDiscountCop)}`);
});

test('cash 50,000 with 100,000 received gives 50,000 change and sends what was received', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await sale.scan(queso);
  await sale.quantityOf('Queso campesino (kg)').fill('10');
  await expect(sale.footer('total')).toHaveText('$ 50.000');
  const bodies: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/v1/sales')) bodies.push(request.postDataJSON());
  });

  const dialog = await sale.openValidation();
  await dialog.getByLabel('Recibido').fill('100000');
  await expect(sale.validationFigure('change')).toHaveText('$ 50.000');
  await page.keyboard.press('F2');
  await expect(sale.documentPreview()).toBeVisible();
  expect(bodies).toEqual([expect.objectContaining({ receivedCop: 100_000, paymentMethodId: expect.any(String) })]);
});

test('a saved sale only shows its document again, by button or F2', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await sale.scan(queso);
  // The F2 that opens the dialog does not also save it.
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await expect(sale.documentPreview()).toHaveCount(0);
  await page.keyboard.press('F2');
  await expect(sale.documentPreview()).toBeVisible();
  await sale.documentPreview().getByRole('button', { name: 'Cerrar', exact: true }).click();
  await expect(sale.saveButton()).toHaveText('Ver documento');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  await sale.documentPreview().getByRole('button', { name: 'Cerrar', exact: true }).click();
  await page.keyboard.press('F2');
  await expect(sale.documentPreview()).toBeVisible();
  expect((await standin.tenant(demoTenantId)).sales).toHaveLength(1);
});

test('after a dropped answer the next F2 records no second sale and shows the same number', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  await sale.scan(queso);
  const dialog = await sale.openValidation();
  await standin.inject({ path: '/v1/sales', method: 'POST', drop: true });
  await page.keyboard.press('F2');
  await expect(dialog.locator('.invoice-validation-actions .commercial-error')).toBeVisible();
  await expect(sale.lines()).toHaveCount(1);
  await page.keyboard.press('F2');
  await expect(sale.documentPreview()).toContainText('REM-1');
  const { sales } = await standin.tenant(demoTenantId);
  expect(sales.map((held) => held.number)).toEqual(['REM-1']);
});

test('the cash gate waits for an open validation dialog to close', async ({ page, signedIn }) => {
  // The first cash status fails: no gate, selling goes on.
  await standin.inject({ path: '/v1/cash-register/status', method: 'GET', status: 503, body: { message: 'No disponible' } });
  const sale = await SalePage.open(page, signedIn, demoUser);
  await expect(sale.search).toBeVisible();
  await expect(sale.gate).toHaveCount(0);
  await sale.scan(queso);
  await sale.openValidation();
  await sale.saveButton().click();
  // The saved sale announces "cash"; the status now loads and asks for the register, but the
  // document just saved stays in front until the operator closes it.
  await expect(sale.documentPreview()).toBeVisible();
  await expect(sale.lines()).toHaveCount(0);
  await expect(sale.documentPreview()).toBeVisible();
  await sale.documentPreview().getByRole('button', { name: 'Cerrar documento' }).click();
  await expect(sale.gate).toBeVisible();
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the invoice discount is a kit field with its amount on its line, at the right edge`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    const sale = await SalePage.open(page, signedIn, demoUser);
    await sale.passGate();
    await workedExampleCart(sale);
    const dialog = await sale.openValidation();
    const percent = dialog.getByLabel('Descuento sobre el total');
    await percent.fill('5');
    const invoiceDiscount = dialog.locator('[data-figure="invoice-discount"]');
    await expect(invoiceDiscount).toHaveText(/[1-9]/);
    // The first figure of the review is the discount of the lines.
    const lineDiscount = dialog.locator('.invoice-review-list strong').first();
    const [input, amount, above] = await Promise.all([percent.boundingBox(), invoiceDiscount.boundingBox(), lineDiscount.boundingBox()]);
    // On the field's line, and aligned on the right with the amount above it.
    expect(amount!.y + amount!.height / 2).toBeGreaterThan(input!.y);
    expect(amount!.y + amount!.height / 2).toBeLessThan(input!.y + input!.height);
    expect(Math.abs(amount!.x + amount!.width - (above!.x + above!.width))).toBeLessThanOrEqual(1);
    const [fieldType, pageType] = await Promise.all([percent.evaluate((field) => getComputedStyle(field).fontFamily), page.evaluate(() => getComputedStyle(document.body).fontFamily)]);
    expect(fieldType).toBe(pageType);
  });
}
