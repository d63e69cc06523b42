import { randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Download, Page } from '@playwright/test';
import { read, utils } from 'xlsx';
import { keepPagesAsPrinted, printTicketToPdf } from '../support/printedPdf';
import { expect, openSignedIn, test } from '../support/signedIn';
import { shopScreens } from '../support/shopScreens';
import { demoOwner, standin } from '../support/standin';
import {
  bogotaDay,
  heldAfterPurchase,
  openCentroShift,
  ownerCall,
  PayablesBoardPage,
  PaymentsReportPage,
  paymentVoucher,
  postedBodies,
  PurchasesSummaryPage,
  returnVoucher,
  SupplierPerformancePage,
  SupplierReturnsPage,
} from './afterPurchasePages';
import { PurchasePage } from './purchasePage';
import { scratchFolder } from '../support/scratchFolder';

// What an owner does after buying, against the stand-in: pays supplier
// invoices from the payables board, finds the payments of a period, returns
// units to a supplier, and reviews the purchases of a period with their
// withholdings. The fixture holds COMP-0001 to COMP-0004, the payment CE-0001
// of $ 40.000 on COMP-0001 and the return DEV-0001.

const folder = scratchFolder('tendral-after-purchase-');

test.beforeEach(async ({ page, signedIn }) => {
  await standin.reset();
  await openCentroShift();
  await keepPagesAsPrinted(page);
  await signedIn(demoOwner);
});

const tostadores = 'Tostadores del Valle S.A.S.';
const lacteos = 'Lácteos La Pradera S.A.S.';
const compact = (text: string) => text.replace(/\s+/g, ' ');

async function savedDownload(download: Download): Promise<ReturnType<typeof read>> {
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  return read(readFileSync(file));
}

const sheetRows = (book: ReturnType<typeof read>, sheet: string) => utils.sheet_to_json<unknown[]>(book.Sheets[sheet]!, { header: 1 });

// Three cafés at 10,000 with 19 % VAT, all on credit for 30 days: a payable of 35,700.
async function creditPurchaseOfThreeCafes(invoice: string): Promise<{ number: string }> {
  const body = {
    supplierId: 'supplier-tostadores',
    supplierInvoiceNumber: invoice,
    invoiceDate: bogotaDay(),
    deliveredAt: bogotaDay(),
    paymentDate: bogotaDay(),
    locationId: 'location-bodega',
    lines: [{ productId: 'product-cafe', quantity: 3, taxApplies: true, taxRate: 19, unitCostBeforeTaxCop: 10000 }],
    paymentType: 'credit',
    creditDays: 30,
    withholdings: [],
    idempotencyKey: randomUUID(),
  };
  return (await ownerCall<{ purchase: { number: string } }>('POST', '/v1/purchases', body)).purchase;
}

test.describe('the payables board', () => {
  test('a credit purchase appears on the board, "La mitad" pays it, and the banner and the voucher show the payment', async ({ page }) => {
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await purchase.fillInvoice('FA-7001');
    await purchase.addProduct({ search: 'café', quantity: 5 });
    const confirmation = await purchase.openConfirmation();
    await confirmation.method(1).selectOption({ label: 'A crédito' });
    await confirmation.save.click();
    await expect(purchase.status()).toContainText('Cuenta por pagar creada por $ 70.000');
    await purchase.receipt().root.getByRole('button', { name: 'Cerrar comprobante' }).click();

    const board = await PayablesBoardPage.open(page);
    const card = board.card(tostadores, 'FA-7001');
    await expect(card).toContainText('Vence en 30 días');
    await expect(card).toContainText('FA-7001 · compra COMP-0005');
    await expect(board.panel.getByRole('region', { name: 'Más adelante' })).toContainText('FA-7001');
    const dialog = await board.pay(tostadores, 'FA-7001');
    await expect(dialog.amount).toHaveValue('70000');
    await dialog.preset('La mitad').click();
    await expect(dialog.amount).toHaveValue('35000');
    await expect(dialog.root).toContainText('Después de este pago quedas debiendo $ 35.000');
    await dialog.confirm.click();

    const voucher = paymentVoucher(page);
    await expect(voucher.root).toContainText('PAGO REGISTRADO · TICKET 80 MM');
    await expect(dialog.root).toHaveCount(0);
    for (const part of ['COMPROBANTE DE EGRESO', 'CE-0002', tostadores, '900777222', 'FA-7001', 'COMP-0005']) await expect(voucher.document).toContainText(part);
    await expect(voucher.document).toContainText(/Valor pagado\s*\$\s35\.000/);
    await voucher.root.getByRole('button', { name: 'Cerrar comprobante de egreso' }).click();

    await expect(board.banner()).toContainText(`Egreso CE-0002 · ${tostadores} · $ 35.000`);
    await expect(card).toContainText('Ya abonaste $ 35.000 de $ 70.000');
    const payable = (await heldAfterPurchase()).payables.find((entry) => entry.purchaseNumber === 'COMP-0005');
    expect([payable?.paidCop, payable?.balanceCop]).toEqual([35000, 35000]);

    // "Ver comprobante" opens it again from the banner.
    await board.banner().getByRole('button', { name: 'Ver comprobante' }).click();
    await expect(voucher.document).toHaveAttribute('data-format', 'ticket');
  });

  test('the disbursement voucher prints as one 80 mm page, the voucher alone', async ({ page }) => {
    const board = await PayablesBoardPage.open(page);
    const dialog = await board.pay(lacteos, 'LP-2231');
    await dialog.preset('La mitad').click();
    await dialog.confirm.click();
    const voucher = paymentVoucher(page);
    await voucher.print();
    expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);

    const ticket = await printTicketToPdf(page, join(folder(), 'payment-ticket.pdf'));
    expect(ticket.heightMm).toBeLessThan(290);
    const text = compact(ticket.text);
    for (const part of ['COMPROBANTE DE EGRESO', 'CE-0002', lacteos, 'LP-2231', 'COMP-0003', '$ 37.420']) expect(text).toContain(part);
    for (const absent of ['Imprimir ticket', 'Cuentas por pagar', 'Saldo por pagar']) expect(text).not.toContain(absent);
  });

  test('a payment made meanwhile in another window makes the first show "El saldo cambió…" and send nothing', async ({ page, browser, baseURL }) => {
    const posted = postedBodies(page, '/v1/supplier-payments');
    const board = await PayablesBoardPage.open(page);
    const first = await board.pay(lacteos, 'LP-2231');
    await expect(first.amount).toHaveValue('74840');

    // Another computer of the shop: its own browser, so no message of it reaches the first window.
    const other = await browser.newContext({ baseURL });
    try {
      const otherPage = await other.newPage();
      await openSignedIn(otherPage, demoOwner);
      const otherDialog = await (await PayablesBoardPage.open(otherPage)).pay(lacteos, 'LP-2231');
      await otherDialog.preset('Otro valor').click();
      await otherDialog.amount.fill('10000');
      await otherDialog.confirm.click();
      await expect(paymentVoucher(otherPage).root).toBeVisible();
    } finally {
      await other.close();
    }

    await first.confirm.click();
    await expect(first.failure()).toHaveText('El saldo cambió. Revisa la cuenta actualizada antes de pagar.');
    await expect(first.root).toContainText('$ 64.840');
    expect(posted).toEqual([]);
    expect((await heldAfterPurchase()).supplierPayments.map((payment) => payment.valueCop)).toEqual([40000, 10000]);
  });

  test('with the answer of a payment lost, confirming again sends the same request id and one payment is held', async ({ page }) => {
    const posted = postedBodies<{ idempotencyKey: string; valueCop: number }>(page, '/v1/supplier-payments');
    const board = await PayablesBoardPage.open(page);
    const dialog = await board.pay(lacteos, 'LP-2231');
    await standin.inject({ path: '/v1/supplier-payments', method: 'POST', drop: true });
    await dialog.confirm.click();
    await expect(dialog.failure()).toBeVisible();
    await expect(dialog.amount).toHaveValue('74840');

    await dialog.confirm.click();
    await expect(paymentVoucher(page).root).toBeVisible();
    expect(posted.map((body) => body.valueCop)).toEqual([74840, 74840]);
    expect(posted[1]!.idempotencyKey).toBe(posted[0]!.idempotencyKey);
    const held = await heldAfterPurchase();
    expect(held.supplierPayments.map((payment) => payment.number)).toEqual(['CE-0001', 'CE-0002']);
    expect(held.payables.find((entry) => entry.purchaseNumber === 'COMP-0003')?.balanceCop).toBe(0);
  });

  for (const screen of shopScreens) {
    test(`at ${screen.width}×${screen.height} the wheel brings the last card into the window`, async ({ page }) => {
      await page.setViewportSize(screen);
      const board = await PayablesBoardPage.open(page);
      const last = board.panel.getByRole('article').last();
      await expect(last).toBeAttached();
      // The wheel over the board, as the user scrolls, not a script that can move a clipped box.
      await page.mouse.move(screen.width / 2, screen.height - 60);
      await page.mouse.wheel(0, 3000);
      await expect.poll(async () => last.evaluate((card) => card.getBoundingClientRect().bottom)).toBeLessThanOrEqual(screen.height);
    });
  }
});

test('the payments report filters by supplier and downloads one row per application', async ({ page }) => {
  const payable = (await ownerCall<{ payables: { id: string; purchaseNumber: string }[] }>('GET', '/v1/supplier-payables')).payables.find((entry) => entry.purchaseNumber === 'COMP-0003')!;
  await ownerCall('POST', '/v1/supplier-payments', {
    supplierId: 'supplier-lacteos',
    valueCop: 20000,
    applications: [{ payableId: payable.id, amountCop: 20000 }],
    paymentMethodId: 'pm-transferencia',
    paidAt: bogotaDay(),
    reference: 'TRF-77',
    idempotencyKey: randomUUID(),
  });
  const report = await PaymentsReportPage.open(page);
  // A period that holds the seeded payment of eight days ago as well.
  const from = bogotaDay(-30);
  await report.filters.getByLabel('Desde').fill(from);
  await expect(report.table.getByRole('row')).toHaveCount(3);
  await expect(report.figures).toHaveText(['$ 60.000', '$ 0', '2']);

  await report.filters.getByLabel('Proveedor').selectOption({ label: lacteos });
  await expect(report.table.getByRole('row')).toHaveCount(2);
  await expect(report.table).toContainText('CE-0002 · Ver egreso');
  await expect(report.figures).toHaveText(['$ 20.000', '$ 0', '1']);

  const [download] = await Promise.all([page.waitForEvent('download'), report.filters.getByRole('button', { name: 'Descargar Excel' }).click()]);
  expect(download.suggestedFilename()).toBe(`pagos-proveedores-${from}-${bogotaDay()}.xlsx`);
  const book = await savedDownload(download);
  expect(book.SheetNames).toEqual(['Pagos']);
  expect(sheetRows(book, 'Pagos')).toEqual([
    ['Fecha', 'Proveedor', 'NIT / identificación', 'Factura', 'Comprobante de egreso', 'Concepto', 'Valor bruto', 'Retención en la fuente', 'ReteIVA', 'ReteICA', 'Otras retenciones', 'Valor pagado', 'Medio', 'Referencia'],
    [bogotaDay(), lacteos, '900888333', 'LP-2231', 'CE-0002', 'Pago de factura a proveedor', 20000, 0, 0, 0, 0, 20000, 'Transferencia', 'TRF-77'],
  ]);

  await report.table.getByRole('button', { name: 'CE-0002 · Ver egreso' }).click();
  await expect(paymentVoucher(page).document).toContainText('Referencia: TRF-77');
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the payments table fits its card, amounts whole`, async ({ page }) => {
    await page.setViewportSize(screen);
    const report = await PaymentsReportPage.open(page);
    const amount = report.table.getByRole('cell', { name: '$ 40.000' });
    await expect(amount).toBeVisible();
    const box = report.table.locator('xpath=..');
    expect(await box.evaluate((element) => element.scrollWidth - element.clientWidth)).toBeLessThanOrEqual(0);
    expect(await amount.evaluate((cell) => cell.scrollWidth <= cell.clientWidth && getComputedStyle(cell).whiteSpace === 'nowrap')).toBe(true);
  });
}

test('a return of 1.5 units shows "Total devuelto $ 17.850" and lowers the stock and the payable', async ({ page }) => {
  const { number } = await creditPurchaseOfThreeCafes('FV-RET-1');
  const cafeBefore = (await heldAfterPurchase()).products.find((product) => product.id === 'product-cafe')!.locationStock['location-bodega']!;
  const returns = await SupplierReturnsPage.open(page);
  await returns.supplier.selectOption({ label: tostadores });
  await returns.purchase.selectOption({ label: `${number} · ${tostadores} · FV-RET-1` });
  await returns.quantity('Café molido 500 g').fill('1.5');
  await returns.submit.click();

  const voucher = returnVoucher(page);
  await expect(voucher.root).toContainText('DEVOLUCIÓN REGISTRADA · TICKET 80 MM');
  // Each amount is a term and its value.
  await expect(voucher.document).toContainText(/Total devuelto\s*\$\s17\.850/);
  await expect(voucher.document).toContainText(/Menos cuenta por pagar\s*\$\s17\.850/);
  await expect(voucher.document).toContainText(`Compra: ${number}`);
  await voucher.root.getByRole('button', { name: 'Cerrar comprobante' }).click();
  await expect(returns.panel).toContainText('Devolución registrada: inventario y cuenta por pagar quedaron ajustados.');

  const held = await heldAfterPurchase();
  expect(held.products.find((product) => product.id === 'product-cafe')!.locationStock['location-bodega']).toBe(cafeBefore - 1.5);
  expect(held.payables.find((entry) => entry.purchaseNumber === number)?.balanceCop).toBe(35700 - 17850);
  expect(held.supplierReturns.map((entry) => [entry.number, entry.totalCop])).toEqual([
    ['DEV-0001', 16660],
    ['DEV-0002', 17850],
  ]);
});

test('the performance ranking puts the largest supplier first with the measures of the seeded history', async ({ page }) => {
  const performance = await SupplierPerformancePage.open(page);
  const cards = performance.cards();
  await expect(cards).toHaveCount(3);
  // Tostadores: two purchases paid on the day and a day later, one café of ten returned, the same unit cost.
  const first = cards.nth(0);
  await expect(first).toHaveAccessibleName(tostadores);
  for (const part of ['#1', '2 compras · compra promedio $ 583.100', '$ 1.166.200', '86.0%', '1.4%', '0.0%']) await expect(first).toContainText(part);
  await expect(cards.nth(1)).toHaveAccessibleName('Eléctricos Andes');
  await expect(cards.nth(1)).toContainText('32');
  // Lácteos: one purchase on credit, still unpaid.
  const last = cards.nth(2);
  await expect(last).toHaveAccessibleName(lacteos);
  await expect(last).toContainText('Sin datos');
  await expect(last).toContainText('No hay suficiente información');
});

test.describe('the purchases summary', () => {
  // From 60 days ago: the four seeded purchases, whatever the day of the month.
  async function summaryOfTwoMonths(page: Page): Promise<{ summary: PurchasesSummaryPage; from: string }> {
    const summary = await PurchasesSummaryPage.open(page);
    const from = bogotaDay(-60);
    await summary.from.fill(from);
    await expect(summary.panel).toContainText(`Del ${from} al ${bogotaDay()}`);
    return { summary, from };
  }

  test('its figures match its list, its receipt opens and its workbook is read back with both sheets', async ({ page }) => {
    const { summary, from } = await summaryOfTwoMonths(page);
    const { purchases } = await heldAfterPurchase();
    const sum = (read: (purchase: (typeof purchases)[number]) => number) => purchases.reduce((total, purchase) => total + read(purchase), 0);
    const pesos = (value: number) => `$ ${new Intl.NumberFormat('es-CO').format(value)}`;
    await expect(summary.table.getByRole('row')).toHaveCount(1 + purchases.length);
    await expect(summary.figures).toHaveText([pesos(sum((p) => p.grossTotalCop)), pesos(sum((p) => p.taxCop)), pesos(sum((p) => p.totalWithholdingCop)), String(purchases.length)]);
    await expect(summary.table.getByRole('row', { name: /COMP-0002/ }).locator('.partially_returned')).toHaveText('Devolución parcial');

    await summary.table.getByRole('button', { name: 'COMP-0004 →' }).click();
    const receipt = page.getByRole('dialog', { name: 'Comprobante de compra COMP-0004' });
    await expect(receipt).toContainText('TV-4502');
    await page.keyboard.press('Escape');
    await expect(receipt).toHaveCount(0);

    const [download] = await Promise.all([page.waitForEvent('download'), summary.panel.getByRole('button', { name: 'Descargar Excel' }).click()]);
    expect(download.suggestedFilename()).toBe(`resumen-compras-${from}-${bogotaDay()}.xlsx`);
    const book = await savedDownload(download);
    expect(book.SheetNames).toEqual(['Compras', 'Productos comprados']);
    const bought = sheetRows(book, 'Compras');
    expect(bought[0]).toEqual(['Fecha', 'Compra', 'Proveedor', 'Factura proveedor', 'Sucursal / bodega', 'Productos', 'Subtotal', 'IVA', 'Total compra', 'Retenciones', 'Neto pagado o por pagar', 'Forma de pago', 'Estado']);
    expect(bought.slice(1).map((row) => row[1])).toEqual(['COMP-0004', 'COMP-0003', 'COMP-0002', 'COMP-0001']);
    expect(bought[1]).toEqual([bogotaDay(-6), 'COMP-0004', tostadores, 'TV-4502', 'Bodega principal', 1, 840000, 159600, 999600, 21000, 978600, 'Transferencia', 'Registrada']);
    expect(bought[2]!.slice(11)).toEqual(['Crédito', 'Registrada']);
    const lines = sheetRows(book, 'Productos comprados');
    expect(lines[0]).toEqual(['Fecha', 'Compra', 'Proveedor', 'Producto', 'Referencia', 'Cantidad', 'Costo antes de IVA', 'IVA', 'Total']);
    expect(lines).toHaveLength(1 + sum((p) => p.lines.length));
    expect(lines[1]).toEqual([bogotaDay(-6), 'COMP-0004', tostadores, 'Café molido 500 g', 'CAF-500', 60, 14000, 159600, 999600]);
  });

  test('a withholding declared "Remitida" no longer offers "No remitida"', async ({ page }) => {
    const { summary } = await summaryOfTwoMonths(page);
    const review = await summary.review('COMP-0004');
    const form = review.getByRole('form', { name: /^Declaración de / });
    await expect(form).toContainText('Estado registrado: Sin confirmar');
    const status = form.getByLabel('Estado según el soporte');
    await expect(status.locator('option')).toHaveText(['Selecciona un estado confirmado', 'No remitida', 'Remitida']);
    await status.selectOption({ label: 'Remitida' });
    await form.getByLabel('Referencia o soporte de la declaración').fill('F490-2026-0012');
    const save = form.getByRole('button', { name: 'Guardar declaración' });
    await expect(save).toBeDisabled();
    await form.getByRole('checkbox').check();
    await save.click();

    await expect(form.getByRole('status')).toHaveText('Declaración guardada con trazabilidad. Los importes no cambiaron.');
    await expect(form).toContainText('Estado registrado: Remitida');
    await expect(form).toContainText('Soporte: F490-2026-0012');
    await expect(status.locator('option')).toHaveText(['Selecciona un estado confirmado', 'Remitida']);
    const { purchases } = await heldAfterPurchase();
    expect(purchases.find((purchase) => purchase.number === 'COMP-0004')?.withholdings.map((entry) => entry.remittanceStatus)).toEqual(['remitted']);
  });
});
