import { join } from 'node:path';
import type { Page, Request } from '@playwright/test';
import { keepPagesAsPrinted, printTicketToPdf, printToPdf } from '../support/printedPdf';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { openCentroShift } from './afterPurchasePages';
import { heldPurchasing, PurchasePage, type ProductEntry } from './purchasePage';
import { scratchFolder } from '../support/scratchFolder';

// Purchases recorded by the demo tenant's owner against the stand-in, whose
// fixture already holds COMP-0001 to COMP-0004: the next one is COMP-0005.

const folder = scratchFolder('tendral-purchase-');

test.beforeEach(async ({ page, signedIn }) => {
  await standin.reset();
  await openCentroShift();
  await keepPagesAsPrinted(page);
  await signedIn(demoOwner);
});

const tostadores = 'Tostadores del Valle S.A.S.';

function bogotaDateIn(days: number): string {
  const today = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(new Date());
  const day = new Date(`${today}T12:00:00Z`);
  day.setUTCDate(day.getUTCDate() + days);
  return day.toISOString().slice(0, 10);
}

function compact(text: string): string {
  return text.replace(/\s+/g, ' ');
}

// Café with VAT at a new cost, Arroz scanned by its barcode at its last cost without VAT, Jabón with
// VAT at a lower cost: a subtotal of 51,100, VAT 8,740, 2.5 % withheld 1,278, net 58,562.
const threeProducts: ProductEntry[] = [
  { search: 'café', quantity: 2, cost: 15000, vat: true },
  { search: '7700000000031', quantity: 3 },
  { search: 'Jabón', quantity: 4, cost: 4000, vat: true },
];

async function fillPurchase(purchase: PurchasePage, invoice: string, products: ProductEntry[]): Promise<void> {
  await purchase.fillInvoice(invoice);
  for (const product of products) await purchase.addProduct(product);
}

// The three products from Tostadores with the 2.5 % withholding, saved with F2: its receipt opens.
async function recordWithholdingPurchase(page: Page): Promise<PurchasePage> {
  const purchase = await PurchasePage.open(page);
  await purchase.chooseSupplier(tostadores);
  await fillPurchase(purchase, 'FA-2001', threeProducts);
  const confirmation = await purchase.openConfirmation();
  await confirmation.addWithholdingPreset('Productos · 2,5%');
  await expect(confirmation.balance()).toHaveText('¡Pago completo!');
  await page.keyboard.press('F2');
  await expect(purchase.receipt().root).toBeVisible();
  return purchase;
}

// Every body posted to /v1/purchases, in order.
function postedPurchases(page: Page): { idempotencyKey: string; lines: { quantity: number }[] }[] {
  const bodies: { idempotencyKey: string; lines: { quantity: number }[] }[] = [];
  page.on('request', (request: Request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/v1/purchases') bodies.push(request.postDataJSON());
  });
  return bodies;
}

// The next purchase reaches the stand-in and is recorded, but its answer never reaches the page.

test('a first load that fails shows the empty state, and "Reintentar" opens the form', async ({ page }) => {
  await standin.inject({ path: '/v1/purchasing/bootstrap', method: 'GET', status: 503, body: { error: { message: 'El servicio de compras no responde.' } } });
  const purchase = await PurchasePage.openTab(page);
  const empty = purchase.panel.getByRole('region', { name: 'No pudimos abrir compras' });
  await expect(empty.getByRole('alert')).toHaveText('El servicio de compras no responde.');
  await empty.getByRole('button', { name: 'Reintentar' }).click();
  await expect(purchase.panel.getByRole('heading', { level: 1, name: 'Compras' })).toBeVisible();
  await expect(purchase.panel).toContainText('PROVEEDORES Y COMPRAS');
  await expect(purchase.panel).toContainText('Abastece tu negocio. Más productos, más oportunidades de vender.');
  await expect(empty).toHaveCount(0);
});

test.describe('a purchase recorded from the form', () => {
  test('a new supplier, three products walked with Enter and the 2.5 % withholding: stock, costs and supplier follow', async ({ page }) => {
    const purchase = await PurchasePage.open(page);
    await purchase.createSupplier({ name: 'Distribuidora Andina S.A.S.', identification: '901234567', verificationDigit: '7', city: 'Bogotá', department: 'Cundinamarca', creditDays: 45 });
    const created = (await heldPurchasing(demoTenantId)).suppliers.find((supplier) => supplier.identificationNumber === '901234567');
    expect(created).toMatchObject({ name: 'Distribuidora Andina S.A.S.', defaultCreditDays: 45 });

    await purchase.fillInvoice('FA-1001');
    await purchase.product.fill('jab');
    await expect(purchase.panel.getByRole('group', { name: 'Productos encontrados' })).toContainText('JAB-003 · Último costo $ 4.200');
    for (const product of threeProducts) await purchase.addProduct(product);
    await expect(purchase.line('Café molido 500 g')).toContainText('19%');
    await expect(purchase.line('Arroz 500 g')).toContainText('No aplica');
    await expect(purchase.summary()).toContainText('3 productos');
    await expect(purchase.summary()).toContainText('$ 59.840');

    const confirmation = await purchase.openConfirmation();
    await expect(confirmation.amount(1)).toHaveValue('59840');
    await confirmation.addWithholdingPreset('Productos · 2,5%');
    await expect(confirmation.amount(1)).toHaveValue('58562');
    await expect(confirmation.balance()).toHaveText('¡Pago completo!');
    await page.keyboard.press('F2');

    await expect(purchase.status()).toContainText('¡Compra COMP-0005 lista! El inventario sumó 9 unidad(es). El pago quedó registrado.');
    await expect(purchase.receipt().root).toBeVisible();
    const held = await heldPurchasing(demoTenantId);
    const saved = held.purchases.find((entry) => entry.number === 'COMP-0005')!;
    expect(saved).toMatchObject({ supplierId: created!.id, supplierInvoiceNumber: 'FA-1001', totalWithholdingCop: 1278, netPayableCop: 58562 });
    expect(held.payables).toHaveLength(2);
    for (const [productId, stock, cost] of [
      ['product-cafe', 42, 15000],
      ['product-arroz', 1003, 1700],
      ['product-jabon', 34, 4000],
    ] as const) {
      const product = held.product(productId);
      expect([product.locationStock['location-bodega'], product.costPriceCop, product.lastSupplierName], productId).toEqual([stock, cost, 'Distribuidora Andina S.A.S.']);
    }
  });

  test('a purchase all on credit with the 2.5 % withholding makes one payable of the net, due after the supplier\'s 30 days', async ({ page }) => {
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await fillPurchase(purchase, 'FA-3001', [{ search: 'café', quantity: 5 }]);
    const confirmation = await purchase.openConfirmation();
    await confirmation.method(1).selectOption({ label: 'A crédito' });
    await expect(confirmation.root.getByRole('spinbutton', { name: 'Días para pagar' })).toHaveValue('30');
    // 2.5 % of 70,000 comes off the credit part.
    await confirmation.addWithholdingPreset('Productos · 2,5%');
    await expect(confirmation.amount(1)).toHaveValue('68250');
    await confirmation.save.click();

    const due = bogotaDateIn(30);
    await expect(purchase.status()).toContainText(`¡Compra COMP-0005 lista! El inventario sumó 5 unidad(es). Cuenta por pagar creada por $ 68.250 con vencimiento ${due}.`);
    await expect(purchase.receipt().document).toContainText(`Forma de pago: Crédito · vence ${due}`);
    const { payables } = await heldPurchasing(demoTenantId);
    expect(payables.filter((payable) => payable.purchaseNumber === 'COMP-0005')).toEqual([
      expect.objectContaining({ supplierInvoiceNumber: 'FA-3001', originalCop: 68250, balanceCop: 68250, dueAt: due }),
    ]);
  });

  test('cash 100,000 then credit 50,000 quotes and records a payable of 50,000', async ({ page }) => {
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await fillPurchase(purchase, 'FA-3002', [{ search: 'café', quantity: 10, cost: 15000 }]);
    const confirmation = await purchase.openConfirmation();
    await confirmation.amount(1).fill('100000');
    await expect(confirmation.balance()).toHaveText('Faltan $ 50.000');
    await confirmation.root.getByRole('button', { name: '+ Otro medio de pago' }).click();
    await expect(confirmation.amount(2)).toHaveValue('50000');
    await confirmation.method(2).selectOption({ label: 'A crédito' });
    await expect(confirmation.balance()).toHaveText('¡Pago completo!');
    await confirmation.save.click();

    await expect(purchase.status()).toContainText(`Cuenta por pagar creada por $ 50.000 con vencimiento ${bogotaDateIn(30)}.`);
    const { payables } = await heldPurchasing(demoTenantId);
    expect(payables.filter((payable) => payable.purchaseNumber === 'COMP-0005').map((payable) => payable.originalCop)).toEqual([50000]);
  });

  test('a second purchase with the same supplier invoice shows the duplicate text and saves nothing', async ({ page }) => {
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await fillPurchase(purchase, 'FA-4001', [{ search: '7700000000031', quantity: 2 }]);
    await purchase.openConfirmation();
    await page.keyboard.press('F2');
    await expect(purchase.status()).toContainText('¡Compra COMP-0005 lista!');
    await purchase.receipt().root.getByRole('button', { name: 'Cerrar comprobante' }).click();

    // The supplier stays chosen; the invoice is typed again, in other case and with spaces.
    await expect(purchase.supplierButton()).toHaveAccessibleName(`Proveedor ${tostadores}`);
    await fillPurchase(purchase, ' fa-4001 ', [{ search: '7700000000031', quantity: 1 }]);
    const confirmation = await purchase.openConfirmation();
    await page.keyboard.press('F2');
    await expect(confirmation.failure()).toContainText('Revisa la factura del proveedor');
    await expect(confirmation.failure()).toContainText('Esta factura ya está registrada para este proveedor. Revisa el número de la factura e intenta nuevamente.');
    await expect(confirmation.save).toBeEnabled();

    const held = await heldPurchasing(demoTenantId);
    expect(held.purchases.filter((entry) => entry.supplierInvoiceNumber.toLowerCase() === 'fa-4001')).toHaveLength(1);
    expect(held.product('product-arroz').locationStock['location-bodega']).toBe(1002);
  });
});

test.describe('a purchase whose answer is lost', () => {
  test('saved again unchanged, it carries the same key and shows the first purchase, recorded once', async ({ page }) => {
    const posted = postedPurchases(page);
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await fillPurchase(purchase, 'FA-5001', [{ search: '7700000000031', quantity: 2 }]);
    const confirmation = await purchase.openConfirmation();
    await standin.inject({ path: '/v1/purchases', method: 'POST', drop: true });
    await page.keyboard.press('F2');
    await expect(confirmation.failure()).toBeVisible();
    await expect(confirmation.save).toBeEnabled();
    // The lost attempt was recorded before the retry.
    expect((await heldPurchasing(demoTenantId)).purchases.filter((entry) => entry.supplierInvoiceNumber === 'FA-5001')).toHaveLength(1);

    await page.keyboard.press('F2');
    await expect(purchase.status()).toContainText('¡Compra COMP-0005 lista! El inventario sumó 2 unidad(es). El pago quedó registrado.');
    expect(posted).toHaveLength(2);
    expect(posted[1]!.idempotencyKey).toBe(posted[0]!.idempotencyKey);
    const held = await heldPurchasing(demoTenantId);
    expect(held.purchases.filter((entry) => entry.supplierInvoiceNumber === 'FA-5001')).toHaveLength(1);
    expect(held.product('product-arroz').locationStock['location-bodega']).toBe(1002);
  });

  test('changed after the loss, it carries a new key and meets the invoice already registered', async ({ page }) => {
    const posted = postedPurchases(page);
    const purchase = await PurchasePage.open(page);
    await purchase.chooseSupplier(tostadores);
    await fillPurchase(purchase, 'FA-6001', [{ search: '7700000000031', quantity: 2 }]);
    const confirmation = await purchase.openConfirmation();
    await standin.inject({ path: '/v1/purchases', method: 'POST', drop: true });
    await page.keyboard.press('F2');
    await expect(confirmation.failure()).toBeVisible();
    await confirmation.close();

    await purchase.lineQuantity('Arroz 500 g').fill('3');
    await purchase.openConfirmation();
    await page.keyboard.press('F2');
    await expect(confirmation.failure()).toContainText('Esta factura ya está registrada para este proveedor. Revisa el número de la factura e intenta nuevamente.');
    await expect(purchase.status()).not.toContainText('lista');

    expect(posted.map((body) => body.lines[0]!.quantity)).toEqual([2, 3]);
    expect(posted[1]!.idempotencyKey).not.toBe(posted[0]!.idempotencyKey);
    const held = await heldPurchasing(demoTenantId);
    expect(held.purchases.filter((entry) => entry.supplierInvoiceNumber === 'FA-6001').map((entry) => entry.lines[0]!.quantity)).toEqual([2]);
    expect(held.product('product-arroz').locationStock['location-bodega']).toBe(1002);
  });
});

// Each print is its own test: a page keeps the page rule of its last print (see keepPagesAsPrinted).
test.describe('the purchase receipt', () => {
  test('prints as one 80 mm page, the receipt alone', async ({ page }) => {
    const receipt = (await recordWithholdingPurchase(page)).receipt();
    await expect(receipt.root).toContainText('COMPRA REGISTRADA · TICKET 80 MM');
    await expect(receipt.document).toHaveAttribute('data-format', 'ticket');
    await receipt.root.getByRole('button', { name: 'Imprimir ticket' }).click();
    expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);

    const ticket = await printTicketToPdf(page, join(folder(), 'purchase-ticket.pdf'));
    expect(ticket.heightMm).toBeLessThan(290);
    const text = compact(ticket.text);
    for (const part of ['COMPROBANTE DE COMPRA', 'COMP-0005', tostadores, 'FA-2001', 'Café molido 500 g', 'Jabón de barra x3', 'Forma de pago: Efectivo', '−$ 1.278', '$ 58.562']) {
      expect(text).toContain(part);
    }
    // Neither the dialog's own lines nor the page behind it reach the paper.
    for (const absent of ['¡Listo! Tu inventario', 'Imprimir ticket', 'Validar compra', 'Abastece tu negocio']) expect(text).not.toContain(absent);
  });

  test('prints as one letter page once "Carta" is chosen', async ({ page }) => {
    const receipt = (await recordWithholdingPurchase(page)).receipt();
    await receipt.root.getByRole('button', { name: 'Carta' }).click();
    await expect(receipt.document).toHaveAttribute('data-format', 'letter');
    await expect(receipt.root).toContainText('COMPRA REGISTRADA · CARTA');
    await receipt.root.getByRole('button', { name: 'Imprimir carta' }).click();

    const letter = await printToPdf(page, join(folder(), 'purchase-letter.pdf'));
    expect(letter.pages).toBe(1);
    expect(letter.widthMm).toBeCloseTo(215.9, 1);
    expect(letter.heightMm).toBeCloseTo(279.4, 1);
    const text = compact(letter.text);
    for (const part of ['COMPROBANTE DE COMPRA', 'COMP-0005', 'Factura del proveedor: FA-2001', 'Bodega principal', 'Total compra', '$ 59.840', 'Neto pagado / por pagar', '$ 58.562']) {
      expect(text).toContain(part);
    }
  });
});
