import { expect, test } from '../support/signedIn';
import { demoOwner, standin } from '../support/standin';
import { PurchasePage, type ProductEntry } from './purchasePage';

// The purchase form in the window's usual size and at its minimum, with lines added: every line
// and the "Validar compra · F2" button can be brought on screen. The layout sweep sees the form
// only empty, and lines squeezed into a scroll box of no height pass it unseen.

const products: (ProductEntry & { name: string })[] = [
  { name: 'Café molido 500 g', search: 'café', quantity: 2, cost: 15000 },
  { name: 'Arroz 500 g', search: '7700000000031', quantity: 3 },
  { name: 'Jabón', search: 'Jabón', quantity: 4, cost: 4000 },
];

for (const size of [
  { width: 1366, height: 768 },
  { width: 1024, height: 700 },
]) {
  test(`the purchase lines can be reached in a ${size.width} × ${size.height} window`, async ({ page, signedIn }) => {
    await standin.reset();
    await page.setViewportSize(size);
    await signedIn(demoOwner);
    const purchase = await PurchasePage.open(page);
    for (const product of products) await purchase.addProduct(product);

    for (const { name } of products) {
      const line = purchase.line(name);
      await line.scrollIntoViewIfNeeded();
      await expect(line).toBeInViewport({ ratio: 0.9 });
    }
    const validate = purchase.summary().getByRole('button', { name: 'Validar compra · F2' });
    await validate.scrollIntoViewIfNeeded();
    await expect(validate).toBeInViewport({ ratio: 0.9 });
  });
}
