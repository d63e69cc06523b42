import { bogotaDay, localeMismatches, localeSale, readInventoryTexts, readSaleLetterTexts } from './support/engineLocaleCases.mjs';
import { SalePage } from './support/salePage';
import { expect, test } from './support/signedIn';
import { demoOwner, demoTenantId, standin } from './support/standin';

// The locale table that the desktop window's suite (tests/e2e_desktop/webapp_engine_e2e.mjs) holds
// the window's engine to, here in Chromium against the served app: both must write its texts alike.

test.beforeEach(() => standin.reset());

test('dates, money, quantities and percentages read as the locale table writes them', async ({ page, signedIn }) => {
  const sale = await SalePage.open(page, signedIn, demoOwner);
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Inventario', exact: true }).click();
  await expect.poll(() => page.evaluate(readInventoryTexts)).not.toBeNull();
  const inventory = (await page.evaluate(readInventoryTexts))!;

  await page.getByRole('tab', { name: 'Facturación', exact: true }).click();
  await sale.passGate();
  await sale.scan(localeSale.barcode);
  await sale.quantityOf(localeSale.productName).fill(localeSale.quantity);
  await sale.discountOf(localeSale.productName).fill(localeSale.discountPercent);
  await sale.openValidation();
  await sale.saveButton().click();
  await sale.documentPreview().getByRole('button', { name: 'Carta', exact: true }).click();
  await expect.poll(() => page.evaluate(readSaleLetterTexts)).not.toBeNull();
  const letter = (await page.evaluate(readSaleLetterTexts))!;

  const held = (await standin.tenant(demoTenantId)).sales.find((record) => record.number === letter.saleNumber) as { soldAt: string } | undefined;
  expect(held, `the stand-in holds no sale ${letter.saleNumber}`).toBeDefined();
  expect(localeMismatches({ ...inventory, ...letter }, { today: bogotaDay(), soldAt: held!.soldAt })).toEqual([]);
});
