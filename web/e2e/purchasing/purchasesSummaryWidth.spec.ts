import { expect, test } from '../support/signedIn';
import { bogotaDay } from '../cash/bogotaDays';
import { demoOwner } from '../support/standin';
import { PurchasesSummaryPage } from './afterPurchasePages';

// The purchases summary in the window's usual size and at its minimum, with a long supplier name
// and every status: the table fits its card without sideways scrolling and each chip reads whole.

const statuses = [
  ['validated', 'Registrada'],
  ['partially_returned', 'Devolución parcial'],
  ['returned', 'Devuelta'],
] as const;

function purchases(invoiceDate: string) {
  return statuses.map(([status], index) => ({
    id: `purchase-${index}`,
    number: `CP-00${index + 10}`,
    createdAt: `${invoiceDate}T15:00:00.000Z`,
    status,
    supplierId: 'supplier-long',
    supplierName: 'Distribuidora Nacional de Alimentos y Bebidas del Caribe S.A.S.',
    supplierInvoiceNumber: `FE-998877665${index}`,
    locationName: 'Bodega principal',
    invoiceDate,
    deliveredAt: invoiceDate,
    paymentType: 'cash',
    paymentMethodName: 'Efectivo',
    subtotalCop: 12_345_678,
    taxCop: 2_345_678,
    grossTotalCop: 14_691_356,
    totalWithholdingCop: 308_642,
    netPayableCop: 14_382_714,
    lineCount: 3,
    lines: [],
    withholdings: [],
  }));
}

for (const size of [
  { width: 1366, height: 768 },
  { width: 1024, height: 700 },
]) {
  test(`the purchases summary table fits a ${size.width} × ${size.height} window`, async ({ page, signedIn }) => {
    await page.setViewportSize(size);
    const listed = purchases(bogotaDay());
    await page.route(/\/v1\/purchases\?/, (route) => route.fulfill({ json: { purchases: listed } }));
    await signedIn(demoOwner);
    const summary = await PurchasesSummaryPage.open(page);
    await expect(summary.table.getByRole('row')).toHaveCount(1 + listed.length);

    const box = summary.table.locator('xpath=..');
    const { scrollWidth, clientWidth } = await box.evaluate((element) => ({ scrollWidth: element.scrollWidth, clientWidth: element.clientWidth }));
    expect(scrollWidth).toBeLessThanOrEqual(clientWidth);
    for (const [status, label] of statuses) {
      const chip = summary.table.locator(`.${status}`);
      await expect(chip).toHaveText(label);
      // A chip cut by its cell is narrower than its own text; one cut by the card ends past it.
      expect(await chip.evaluate((element) => element.scrollWidth <= element.clientWidth + 1)).toBe(true);
      const [chipBox, tableBox] = [(await chip.boundingBox())!, (await box.boundingBox())!];
      expect(chipBox.x + chipBox.width).toBeLessThanOrEqual(tableBox.x + tableBox.width);
    }
  });
}
