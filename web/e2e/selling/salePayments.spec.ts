import type { Page } from '@playwright/test';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';

// Split payments, the store's own credit, credit notes and advances in the validation dialog,
// against the stand-in's Tienda Demo (Lucía Restrepo holds notes NC-1 of 20,000 and NC-2 of
// 8,000, an advance of 30,000 and an overdue credit invoice; Andrés Mejía one open credit invoice).
test.beforeEach(() => standin.reset());

const queso = '7700000000024';

/** A remittance of `kilos` of queso at 5,000, ready for validation. */
async function quesoSale(page: Page, signedIn: Parameters<typeof SalePage.open>[1], kilos: number, customer?: string): Promise<SalePage> {
  const sale = await SalePage.open(page, signedIn, demoUser);
  await sale.passGate();
  if (customer) await sale.chooseCustomer(customer);
  await sale.scan(queso);
  await sale.quantityOf('Queso campesino (kg)').fill(String(kilos));
  return sale;
}

function saleBodies(page: Page): Record<string, unknown>[] {
  const bodies: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/v1/sales')) bodies.push(request.postDataJSON() as Record<string, unknown>);
  });
  return bodies;
}

test('split 30,000 cash and 20,000 transfer with 40,000 cash received', async ({ page, signedIn }) => {
  const sale = await quesoSale(page, signedIn, 10);
  const bodies = saleBodies(page);
  const dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  const split = dialog.getByRole('region', { name: 'Pagos combinados' });
  await expect(split.getByLabel('Valor del pago 1')).toHaveValue('50.000');
  await expect(split).toContainText('¡Total completo!');
  await split.getByLabel('Valor del pago 1').fill('30000');
  await expect(split).toContainText('Faltan $ 20.000');
  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Transferencia' });
  await expect(split.getByLabel('Valor del pago 2')).toHaveValue('20.000');
  await dialog.getByLabel('Efectivo recibido (para calcular cambio)').fill('40000');
  await expect(sale.validationFigure('change')).toHaveText('$ 10.000');
  await expect(sale.validationFigure('total-received')).toHaveText('$ 60.000');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  expect(bodies).toHaveLength(1);
  expect(bodies[0]).toMatchObject({
    receivedCop: 60_000,
    paymentMethodId: 'pm-efectivo',
    payments: [
      { paymentMethodId: 'pm-efectivo', amountCop: 30_000 },
      { paymentMethodId: 'pm-transferencia', amountCop: 20_000 },
    ],
  });
  const [held] = (await standin.tenant(demoTenantId)).sales;
  expect(held).toMatchObject({ paymentMethodName: 'Pago combinado', totalCop: 50_000 });
});

test('credit needs an identified customer, refuses overdue and over-limit customers, and prints what is left on account', async ({ page, signedIn }) => {
  const sale = await quesoSale(page, signedIn, 2);
  let dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Otro medio' }).check();
  await expect(dialog.getByRole('option', { name: 'Crédito propio · requiere cliente identificado' })).toBeDisabled();
  await expect(dialog).toContainText('El crédito necesita un cliente identificado');
  await dialog.getByRole('button', { name: 'Volver' }).click();

  // Lucía has an invoice 10 days overdue: the stand-in's refusal shows and every value stays.
  await sale.chooseCustomer('Lucía Restrepo');
  dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Otro medio' }).check();
  await dialog.getByLabel('Selecciona el medio').selectOption({ label: 'Crédito propio' });
  await expect(dialog).toContainText('Venta que impulsa, cobro bajo control');
  await expect(dialog).toContainText('Vence en 30 días · un solo pago · sin interés');
  await expect(dialog).toContainText('La cuenta aparecerá automáticamente en Cartera. Máximo permitido: 2 facturas pendientes.');
  await dialog.getByLabel('Observaciones').fill('A 30 días');
  await sale.saveButton().click();
  await expect(dialog.locator('.invoice-validation-actions .commercial-error')).toHaveText('El cliente tiene facturas vencidas.');
  await expect(dialog.getByLabel('Selecciona el medio')).toHaveValue('pm-credito');
  await expect(dialog.getByLabel('Observaciones')).toHaveValue('A 30 días');
  await expect(sale.saveButton()).toBeEnabled();
  await dialog.getByRole('button', { name: 'Cerrar validación' }).click();

  // Andrés has one open credit invoice: a second one is sold, a third refused at the limit.
  await sale.chooseCustomer('Andrés Mejía');
  dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Otro medio' }).check();
  await dialog.getByLabel('Selecciona el medio').selectOption({ label: 'Crédito propio' });
  await expect(sale.validationFigure('total-received')).toHaveText('$ 0');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toContainText('Con saldo a crédito');
  await expect(sale.documentPreview()).toContainText(' · pendiente en Cartera');
  await sale.documentPreview().getByRole('button', { name: 'Cerrar documento' }).click();

  await sale.scan(queso);
  dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Otro medio' }).check();
  await dialog.getByLabel('Selecciona el medio').selectOption({ label: 'Crédito propio' });
  await sale.saveButton().click();
  await expect(dialog.locator('.invoice-validation-actions .commercial-error')).toHaveText('El cliente ya tiene 2 facturas a crédito pendientes.');
});

test('a credit note is applied whole, only where it fits and only once', async ({ page, signedIn }) => {
  const sale = await quesoSale(page, signedIn, 5, 'Lucía Restrepo');
  const dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  const split = dialog.getByRole('region', { name: 'Pagos combinados' });
  await split.getByLabel('Valor del pago 1').fill('10000');
  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Nota crédito' });
  // The second line has 15,000 of room: NC-1 (20,000) does not fit.
  const note2 = split.getByLabel('Nota crédito 2');
  await expect(note2.getByRole('option', { name: 'NC-1 · $ 20.000' })).toBeDisabled();
  await note2.selectOption({ label: 'NC-2 · $ 8.000' });
  await expect(split.getByLabel('Valor del pago 2')).toHaveValue('8.000');
  await expect(split.getByLabel('Valor del pago 2')).toHaveAttribute('readonly', '');
  await expect(split).toContainText('Se aplica completa y queda utilizada.');

  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 3').selectOption({ label: 'Nota crédito' });
  await expect(split.getByLabel('Nota crédito 3').getByRole('option', { name: 'NC-2 · $ 8.000' })).toBeDisabled();
  await split.getByLabel('Medio de pago 3').selectOption({ label: 'Efectivo' });
  await expect(split.getByLabel('Valor del pago 3')).toHaveValue('7.000');
  await expect(split).toContainText('¡Total completo!');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();

  const tenant = await standin.tenant(demoTenantId);
  expect(tenant.creditNotes.find((note) => note.number === 'NC-2')?.balanceCop).toBe(0);
  expect(tenant.sales[0]!.payments).toEqual(
    expect.arrayContaining([expect.objectContaining({ paymentMethodId: 'pm-nota-credito', amountCop: 8_000, reference: 'NC-2' })]),
  );
});

test('an advance pays part of a remittance of an identified customer, and only there', async ({ page, signedIn }) => {
  const sale = await quesoSale(page, signedIn, 5);
  let dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  // Consumidor final is offered no advance.
  await expect(dialog.getByLabel('Medio de pago 1').getByRole('option', { name: 'Anticipo' })).toHaveCount(0);
  await dialog.getByRole('button', { name: 'Volver' }).click();

  await sale.chooseCustomer('Lucía Restrepo');
  await sale.choose('Tipo de factura', 'Electrónica');
  dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  await expect(dialog.getByLabel('Medio de pago 1').getByRole('option', { name: 'Anticipo' })).toHaveCount(0);
  await dialog.getByRole('button', { name: 'Volver' }).click();

  await sale.choose('Tipo de factura', 'Remisión');
  dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  const split = dialog.getByRole('region', { name: 'Pagos combinados' });
  // Two advance lines keep saving off, even within the balance.
  await split.getByLabel('Medio de pago 1').selectOption({ label: 'Anticipo' });
  await expect(split).toContainText('Disponible: $ 30.000. Puedes usar una parte y guardar el resto.');
  await split.getByLabel('Valor del pago 1').fill('10000');
  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Anticipo' });
  await expect(split.getByLabel('Valor del pago 2')).toHaveValue('15.000');
  await expect(split).toContainText('¡Total completo!');
  await expect(sale.saveButton()).toBeDisabled();

  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Efectivo' });
  await expect(sale.saveButton()).toBeEnabled();
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  const tenant = await standin.tenant(demoTenantId);
  expect(tenant.advances.accounts.find((account) => account.customer_id === 'customer-lucia')?.balance_cop).toBe(20_000);
  // Only the applied movement this sale wrote: the fixture holds an earlier use of the advance.
  expect(tenant.advances.events.filter((event) => event.kind === 'applied' && event.sale_id === tenant.sales[0]!.id)).toEqual([
    expect.objectContaining({ customer_id: 'customer-lucia', amount_cop: 10_000, sale_id: tenant.sales[0]!.id }),
  ]);
});
