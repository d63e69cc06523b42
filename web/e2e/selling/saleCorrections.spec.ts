import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { CorrectionEditorPage } from './correctionEditorPage';
import { CorrectionsPage, heldCorrections } from './correctionsPage';

// Corrections of remittances in "Gestionar facturas" against the stand-in's Tienda Demo:
// REM-000110 was sold today in Sede Centro (one Camiseta, 11,900 in cash) and is corrected in
// place; REM-000111 of three days ago in Sede Chapinero, whose register is open, was paid 50,000
// in cash and 20,000 by transfer, so a correction replaces it and gives that money back.

test.beforeEach(() => standin.reset());

const stockOf = async (productId: string) =>
  (await standin.tenant(demoTenantId)).products.find((product) => product.id === productId)!.locationStock['location-bodega'];

test('in place: an added line, the single payment following the new total, the printable document and #1 in the history', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const corrections = await CorrectionsPage.open(page);
  const gaseosaBefore = await stockOf('product-gaseosa');
  await corrections.recentSale('REM-000110').click();
  const editor = new CorrectionEditorPage(page, corrections.panel, 'REM-000110');
  await expect(editor.editor).toBeVisible();
  await expect(editor.editor.getByRole('textbox', { name: 'Busca o escanea el producto' })).toBeFocused();

  await editor.addProduct('Gaseosa 400 ml', '2');
  await expect(editor.figure('Líneas')).toHaveText('2');
  await expect(editor.figure('Total')).toHaveText('$ 17.900');
  await editor.validate();
  await expect(editor.paymentFigure('Nuevo total')).toHaveText('$ 17.900');
  await expect(editor.paymentFigure('Pagos')).toHaveText('$ 17.900');
  await expect(editor.dialog).toContainText('actualiza el documento existente; no crea otra venta.');
  await editor.writeNote('Faltaron dos gaseosas en la remisión.');
  await page.keyboard.press('F2');

  await expect(corrections.success).toHaveText('Remisión REM-000110 actualizada. Inventario y total quedaron conciliados.');
  const document = page.getByRole('dialog', { name: 'Remisión' });
  await expect(document).toContainText('REM-000110');
  await expect(document).toContainText('Gaseosa 400 ml');
  await document.getByRole('button', { name: 'Cerrar documento' }).first().click();
  await expect(editor.editor.getByText('Historial de correcciones')).toBeVisible();
  await expect(editor.editor).toContainText('#1 · ');
  await expect(editor.editor).toContainText('Faltaron dos gaseosas en la remisión.');

  const held = await heldCorrections(demoTenantId);
  expect(held.saleOf('sale-rem-000110')?.totalCop).toBe(17_900);
  expect(held.saleCorrections.map((entry) => [entry.saleId, entry.revision])).toEqual([['sale-rem-000110', 1]]);
  expect(await stockOf('product-gaseosa')).toBe(gaseosaBefore - 2);
});

test('by replacement: 50,000 back in cash and 20,000 as a credit note, the former number voided, the note paying a later sale', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const corrections = await CorrectionsPage.open(page);
  const arrozBefore = await stockOf('product-arroz');
  await corrections.openNumber('REM-000111');
  const editor = new CorrectionEditorPage(page, corrections.panel, 'REM-000111');
  await expect(editor.editor).toContainText('Este documento requiere reemplazo, no edición del cierre.');

  // Without the rice the new total is 65,000, paid in cash.
  await editor.editor.getByRole('button', { name: 'Quitar producto 3' }).click();
  await expect(editor.figure('Total')).toHaveText('$ 65.000');
  await editor.validate();
  await editor.dialog.getByRole('radio', { name: 'Efectivo' }).check();
  await expect(editor.paymentFigure('Pagos')).toHaveText('$ 65.000');
  await expect(editor.replacement).toContainText('Dinero a devolver: $ 70.000.');
  await editor.refundRow(1, 'Efectivo', 50_000);
  await editor.refundRow(2, 'Nota crédito interna · saldo a favor', 20_000);
  await editor.writeNote('El cliente no se llevó el arroz.');
  await editor.confirmReplacement();
  // While the save runs its button stays at full strength: it works, it is not unavailable.
  let answerSave!: () => void;
  const saveHeld = new Promise<void>((resolve) => (answerSave = resolve));
  await page.route('**/v1/sales/sale-rem-000111/corrections', async (route) => {
    if (route.request().method() === 'POST') await saveHeld;
    await route.fallback();
  });
  await editor.saveButton().click();
  await expect(editor.saveButton()).toHaveText('Guardando…');
  await expect.poll(() => editor.saveButton().evaluate((button) => getComputedStyle(button).opacity)).toBe('1');
  answerSave();

  await expect(corrections.success).toHaveText('REM-000111 se conserva ANULADA. Reemplazo REM-1 guardado; cierres anteriores intactos.');
  const document = page.getByRole('dialog', { name: 'Remisión' });
  await expect(document).toContainText('REM-1');
  await document.getByRole('button', { name: 'Cerrar documento' }).first().click();
  await expect(corrections.editor('REM-1')).toContainText('Este documento reemplaza REM-000111. El original y su auditoría se conservan.');

  // The replacement heads the recent list; the former number opens voided: no action, no editor.
  await corrections.leave();
  await corrections.searchField.fill('');
  await expect(corrections.panel.getByRole('region', { name: 'Buscar factura' }).getByRole('listitem').first()).toContainText(/^REM-1Andrés Mejía/);
  await corrections.openNumber('REM-000111');
  await expect(corrections.voidStatus()).toHaveText('ANULADA');
  await expect(corrections.panel.getByRole('group', { name: 'Acción sobre factura' })).toHaveCount(0);
  await expect(corrections.editor('REM-000111')).toHaveCount(0);

  const held = await standin.tenant(demoTenantId);
  expect(held.cashJournal.filter((row) => row.concept === 'Devolución por anulación REM-000111').map((row) => [row.session_id, row.amount_cop])).toEqual([
    ['session-chapinero-1', 50_000],
  ]);
  expect(held.creditNotes.filter((note) => note.customerId === 'customer-andres').map((note) => [note.number, note.balanceCop])).toEqual([['NC-3', 20_000]]);
  expect(await stockOf('product-arroz')).toBe(arrozBefore + 2);

  // The note pays part of a later sale of Andrés's.
  await page.getByRole('tab', { name: 'Facturación', exact: true }).click();
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  await sale.passGate();
  await sale.chooseCustomer('Andrés Mejía');
  await sale.scan('7700000000024');
  await sale.quantityOf('Queso campesino (kg)').fill('5');
  const dialog = await sale.openValidation();
  await dialog.getByRole('radio', { name: 'Combinar pagos' }).check();
  const split = dialog.getByRole('region', { name: 'Pagos combinados' });
  await split.getByLabel('Valor del pago 1').fill('5000');
  await split.getByRole('button', { name: '+ Otro pago' }).click();
  await split.getByLabel('Medio de pago 2').selectOption({ label: 'Nota crédito' });
  await split.getByLabel('Nota crédito 2').selectOption({ label: 'NC-3 · $ 20.000' });
  await expect(split).toContainText('¡Total completo!');
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  expect((await standin.tenant(demoTenantId)).creditNotes.find((note) => note.number === 'NC-3')?.balanceCop).toBe(0);
});
