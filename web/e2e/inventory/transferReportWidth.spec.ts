import { expect, test } from '../support/signedIn';
import { demoOwner } from '../support/standin';
import { TransferPage } from './transferPage';

// The transfers report in the window's usual size and at its minimum, with long names and notes:
// every column, the receipt link and the download stay inside the panel, with no sideways scroll.

const longTransfer = (number: number) => ({
  id: `transfer-${number}`,
  number,
  created_at: '2026-03-05T15:00:00.000Z',
  origin_name: 'Bodega principal de la tienda del centro',
  destination_name: 'Bodega auxiliar del segundo piso',
  note: 'Reposición de vitrina para la temporada de fin de año con productos de alta rotación',
  created_by: 'Dirección Demo',
  lines: [{ productId: 'product-cafe', productName: 'Café molido 500 g', quantity: 12.5, originBefore: 40, originAfter: 27.5, destinationBefore: 1, destinationAfter: 13.5 }],
});

for (const size of [
  { width: 1366, height: 768 },
  { width: 1024, height: 700 },
]) {
  test(`the transfers report fits a ${size.width} × ${size.height} window`, async ({ page, signedIn }) => {
    await page.setViewportSize(size);
    await page.route('**/v1/inventory/transfers', (route) =>
      route.request().method() === 'GET' ? route.fulfill({ json: { transfers: [longTransfer(120), longTransfer(121)] } }) : route.fallback(),
    );
    await signedIn(demoOwner);
    const transfers = await TransferPage.open(page);
    await transfers.panel.getByRole('button', { name: 'Reporte de traslados' }).click();
    const row = transfers.panel.getByRole('button', { name: 'Abrir documento TRS-000121' });
    await expect(row).toBeVisible();

    const { scrollWidth, clientWidth } = await transfers.panel.evaluate((panel) => ({ scrollWidth: panel.scrollWidth, clientWidth: panel.clientWidth }));
    expect(scrollWidth).toBeLessThanOrEqual(clientWidth);
    for (const shown of [row.getByText('Ver comprobante'), transfers.panel.getByRole('button', { name: '↓ Descargar Excel' })]) {
      await shown.scrollIntoViewIfNeeded();
      await expect(shown).toBeInViewport({ ratio: 1 });
    }
  });
}
