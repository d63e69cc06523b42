import { expect, test, type Locator } from '@playwright/test';

// The shared kit in real Chromium: what jsdom cannot show (layout, scrolling, the top layer).

test.describe('DataTable', () => {
  test('scrolls a catalogue of ten thousand rows to its end drawing fewer than a hundred rows', async ({ page }) => {
    await page.goto('/e2e/shared-ui/index.html?view=table');
    const table = page.getByRole('table', { name: 'Catálogo de productos' });
    const drawnRows = table.locator('tbody tr[aria-rowindex]');
    await expect(table.getByRole('cell', { name: 'P00001', exact: true })).toBeVisible();
    expect(await drawnRows.count()).toBeLessThan(100);

    const viewport = page.locator('main > div').first();
    for (const fraction of [0.25, 0.5, 1]) {
      await viewport.evaluate((element, part) => {
        element.scrollTop = (element.scrollHeight - element.clientHeight) * part;
      }, fraction);
      await page.waitForTimeout(50);
      expect(await drawnRows.count()).toBeLessThan(100);
    }
    await expect(table.getByRole('cell', { name: 'P10000', exact: true })).toBeInViewport();
  });
});

async function withinWindow(locator: Locator, windowHeight: number) {
  const box = await locator.boundingBox();
  expect(box).not.toBeNull();
  expect(box!.y).toBeGreaterThanOrEqual(0);
  expect(box!.y + box!.height).toBeLessThanOrEqual(windowHeight);
}

test.describe('Dialog', () => {
  test.use({ viewport: { width: 1280, height: 900 } });

  test('keeps its title, close button and footer in a 900-pixel window while its body scrolls', async ({ page }) => {
    await page.goto('/e2e/shared-ui/index.html?view=dialog');
    await page.getByRole('button', { name: 'Abrir diálogo largo' }).click();
    const dialog = page.getByRole('dialog', { name: 'Mi cuenta' });
    await expect(dialog).toBeVisible();

    const body = dialog.locator('header + div');
    expect(await body.evaluate((element) => element.scrollHeight > element.clientHeight)).toBe(true);
    await body.evaluate((element) => element.scrollTo(0, element.scrollHeight));
    for (const part of [dialog.getByRole('heading', { name: 'Mi cuenta' }), dialog.getByRole('button', { name: 'Cerrar Mi cuenta' }), dialog.getByRole('button', { name: 'Guardar datos' })]) {
      await withinWindow(part, 900);
    }
  });

  test('shows a field error in the danger colour, not the hint colour', async ({ page }) => {
    await page.goto('/e2e/shared-ui/index.html?view=dialog');
    await page.getByRole('button', { name: 'Abrir diálogo largo' }).click();
    const color = (text: string) => page.getByText(text).evaluate((element) => getComputedStyle(element).color);
    expect(await color('Usa mínimo 10 caracteres.')).toBe('rgb(180, 35, 24)');
    expect(await color('La clave se guarda cifrada.')).not.toBe('rgb(180, 35, 24)');
  });

  test('keeps Tab inside, leaves the page behind inert, and gives the focus back on Escape', async ({ page }) => {
    await page.goto('/e2e/shared-ui/index.html?view=dialog');
    const opener = page.getByRole('button', { name: 'Abrir diálogo largo' });
    await opener.click();
    const dialog = page.getByRole('dialog', { name: 'Mi cuenta' });
    await expect(dialog.getByLabel('Nueva clave')).toBeFocused();
    await opener.evaluate((element: HTMLElement) => element.focus());
    await expect(opener).not.toBeFocused();

    await dialog.getByRole('button', { name: 'Guardar datos' }).focus();
    await page.keyboard.press('Tab');
    await expect(dialog.getByRole('button', { name: 'Cerrar Mi cuenta' })).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    await expect(dialog.getByRole('button', { name: 'Guardar datos' })).toBeFocused();

    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(opener).toBeFocused();
  });
});
