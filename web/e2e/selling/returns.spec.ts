import { join } from 'node:path';
import { keepPagesAsPrinted, printTicketToPdf } from '../support/printedPdf';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';
import { placeholderFits, shopScreens } from '../support/shopScreens';
import { heldReturns, returnRequests, ReturnsPage } from './returnsPage';
import { scratchFolder } from '../support/scratchFolder';

// Returns against the stand-in's Tienda Demo, whose earlier sales are the electronic invoice
// FE-000045 (Lucía Restrepo, three Cafés charged 10,000), the remittance REM-000101 (Marta
// Salazar, two Camisetas charged 10,000 and 8,000) and the voided remittance REM-000102.

test.beforeEach(() => standin.reset());

const folder = scratchFolder('tendral-returns-');

const cafe = { id: 'product-cafe', name: 'Café molido 500 g' };

test('from an invoice number typed loosely: two units back, an 80 mm credit note, and its balance pays a later sale', async ({ page, signedIn }) => {
  await keepPagesAsPrinted(page);
  await signedIn(demoUser);
  const returns = await ReturnsPage.open(page);
  const before = await heldReturns(demoTenantId);

  await returns.findInvoice('  fe-000045  ');
  await expect(returns.panel.getByText('FE-000045 encontrada')).toBeVisible();
  await expect(returns.panel.getByText('Lucía Restrepo · Factura electrónica · $ 10.000')).toBeVisible();
  // Locked to the invoice: its branch and customer.
  await expect(returns.panel.getByLabel('Sucursal')).toBeDisabled();
  await expect(returns.panel.getByLabel('Sucursal').locator('option:checked')).toHaveText('Sede Chapinero');
  await expect(returns.panel.getByRole('button', { name: /^Cliente: Lucía Restrepo/ })).toBeDisabled();
  await expect(returns.quantityOf(cafe.name)).toHaveValue('0');
  await expect(returns.quantityOf(cafe.name)).toHaveAttribute('max', '3');
  await expect(returns.validateButton()).toBeDisabled();

  await returns.quantityOf(cafe.name).fill('2');
  await expect(returns.summaryTotal()).toHaveText('$ 6.666');
  await returns.saveWithF2();
  await expect(returns.ticket()).toBeVisible();
  await expect(returns.validation).toHaveCount(0);
  await expect(returns.ticketFigure('Total nota crédito')).toHaveText('$ 6.666');
  await expect(returns.ticketFigure('IVA reversado')).toHaveText('$ 317');
  await expect(returns.ticket()).toContainText('Documento electrónico registrado; envío DIAN pendiente de validación del conector.');

  await returns.ticketDialog.getByRole('button', { name: 'Imprimir ticket' }).click();
  const pdf = await printTicketToPdf(page, join(folder(), 'credit-note.pdf'));
  const text = pdf.text.replace(/\s+/g, ' ');
  for (const shown of ['NOTA CRÉDITO', 'NC-3', 'FE-000045', 'Total nota crédito', 'Saldo disponible', '$ 6.666']) expect(text).toContain(shown);
  expect(text).not.toContain('Inventario actualizado');

  const after = await heldReturns(demoTenantId);
  expect(after.salesReturns).toHaveLength(1);
  expect(after.salesReturns[0]).toMatchObject({
    originalSaleNumber: 'FE-000045',
    customerId: 'customer-lucia',
    reason: 'changed_mind',
    totalCop: 6_666,
    lines: [{ productId: cafe.id, quantity: 2, unitValueCop: 3_333, totalCop: 6_666 }],
    creditNote: { number: 'NC-3', balanceCop: 6_666, documentType: 'electronic' },
  });
  expect(after.stockOf(cafe.id)).toBe(before.stockOf(cafe.id) + 2);

  await returns.closeTicket();

  // The note pays part of a later sale of Lucía's in the sale dialog.
  await page.getByRole('tab', { name: 'Facturación', exact: true }).click();
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  await sale.passGate();
  await sale.chooseCustomer('Lucía Restrepo');
  await sale.scan('7700000000024');
  await sale.quantityOf('Queso campesino (kg)').fill('5');
  const dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  const split = dialog.getByRole('region', { name: 'Pagos combinados' });
  await split.getByLabel('Valor del pago 1').fill('18334');
  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Nota crédito' });
  await split.getByLabel('Nota crédito 2').selectOption({ label: 'NC-3 · $ 6.666' });
  await expect(split).toContainText('¡Total completo!');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  expect((await heldReturns(demoTenantId)).creditNotes.find((note) => note.number === 'NC-3')?.balanceCop).toBe(0);
});

test('by hand with the Enter walk: the same product twice adds up and keeps the last value', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const returns = await ReturnsPage.open(page);
  await returns.takeManualPath();
  await expect(returns.panel.getByText('Busca el primer producto. Cada Enter te lleva al siguiente paso.')).toBeVisible();
  const quantity = returns.panel.getByRole('spinbutton', { name: 'Cantidad', exact: true });
  const value = returns.panel.getByRole('textbox', { name: 'Valor unitario' });
  const add = returns.panel.getByRole('button', { name: '+ Agregar' });

  for (const [units, typedValue] of [['2', '2.600'], ['1', '2400']] as const) {
    await returns.search.fill('ARROZ');
    await returns.search.press('Enter');
    await expect(returns.search).toHaveValue('Arroz 500 g');
    await expect(quantity).toBeFocused();
    await quantity.fill(units);
    await quantity.press('Enter');
    await expect(value).toBeFocused();
    await value.fill(typedValue);
    await value.press('Enter');
    await expect(add).toBeFocused();
    await page.keyboard.press('Enter');
    await expect(returns.search).toBeFocused();
    await expect(returns.search).toHaveValue('');
  }
  await expect(returns.lines()).toHaveCount(1);
  await expect(returns.quantityOf('Arroz 500 g')).toHaveValue('3');
  await expect(returns.panel.getByRole('textbox', { name: 'Valor de Arroz 500 g' })).toHaveValue('2.400');
  await expect(returns.panel.getByText('1 producto', { exact: true })).toBeVisible();
  await expect(returns.summaryTotal()).toHaveText('$ 7.200');

  const bodies = returnRequests(page);
  // The confirmation is read before the second F2 saves it and the ticket takes its place.
  await page.keyboard.press('F2');
  await expect(returns.validation).toContainText('Se registrará como devolución manual con nota crédito interna.');
  await page.keyboard.press('F2');
  await expect(returns.ticket()).toBeVisible();
  expect(bodies).toHaveLength(1);
  expect(Object.keys(bodies[0]!)).toEqual(['branchId', 'customerId', 'idempotencyKey', 'lines', 'locationId', 'notes', 'reason']);
  expect(bodies[0]).toMatchObject({ customerId: 'customer-final', lines: [{ productId: 'product-arroz', quantity: 3, unitValueCop: 2_400 }], notes: '', reason: 'changed_mind' });
  await expect(returns.ticketFigure('Total nota crédito')).toHaveText('$ 7.200');
  await expect(returns.ticket()).not.toContainText('Factura original:');
  await expect(returns.ticket()).not.toContainText('DIAN');
});

test('the whole rest of a line gives back what is left of its charge: 1 then 2 of 3 units charged 10,000', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const returns = await ReturnsPage.open(page);
  await returns.findInvoice('FE-000045');
  await returns.quantityOf(cafe.name).fill('3');
  await expect(returns.summaryTotal()).toHaveText('$ 10.000');

  await returns.quantityOf(cafe.name).fill('1');
  await returns.saveWithF2();
  await expect(returns.ticketFigure('Total nota crédito')).toHaveText('$ 3.333');
  await returns.closeTicket();

  await returns.findInvoice('FE-000045');
  await returns.quantityOf(cafe.name).fill('2');
  await expect(returns.summaryTotal()).toHaveText('$ 6.667');
  await returns.saveWithF2();
  await expect(returns.ticketFigure('Total nota crédito')).toHaveText('$ 6.667');
  expect((await heldReturns(demoTenantId)).salesReturns.map((held) => held.totalCop)).toEqual([3_333, 6_667]);
});

test('the stand-in’s refusals show in the dialog and save nothing: more than was sold, a voided remittance', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const returns = await ReturnsPage.open(page);
  const cases = [
    { number: 'REM-000101', product: 'Camiseta básica', quantity: '3', message: 'Solo puedes devolver 2 unidades de Camiseta básica de esta factura.' },
    { number: 'REM-000102', product: 'Arroz 500 g', quantity: '1', message: 'Esta venta está anulada; no admite devoluciones.' },
  ];
  for (const { number, product, quantity, message } of cases) {
    await returns.findInvoice(number);
    await expect(returns.panel.getByText(`${number} encontrada`)).toBeVisible();
    await returns.quantityOf(product).fill(quantity);
    await returns.saveWithF2();
    await expect(returns.validation.getByRole('alert')).toHaveText(message);
    await expect(returns.saveButton()).toHaveText('Guardar devolución y preparar · F2');
    await page.keyboard.press('Escape');
    await expect(returns.validation).toHaveCount(0);
    await expect(returns.quantityOf(product)).toHaveValue(quantity);
    await returns.panel.getByRole('button', { name: '← Cambiar camino' }).click();
  }
  expect((await heldReturns(demoTenantId)).salesReturns).toEqual([]);
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the invoice number field shows its whole example`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoUser);
    const returns = await ReturnsPage.open(page);
    await returns.panel.getByRole('button', { name: 'Sí, tengo la factura' }).click();
    expect(await placeholderFits(returns.panel.getByRole('textbox', { name: 'Número de factura o remisión' }))).toBe(true);
  });
}
