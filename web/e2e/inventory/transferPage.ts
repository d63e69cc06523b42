import { expect, type Locator, type Page } from '@playwright/test';
import { openTask } from '../support/openTask';

// The transfers task as an operator drives it: open it, pick the locations, add lines, review, confirm.
export class TransferPage {
  readonly panel: Locator;
  readonly search: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-traslados-bodegas:not([hidden])');
    this.search = this.panel.getByRole('combobox', { name: 'Buscar producto' });
  }

  static async open(page: Page): Promise<TransferPage> {
    await openTask(page, { group: 'Entrada y salida de productos', entry: 'Traslados entre bodegas' });
    const transfers = new TransferPage(page);
    await expect(transfers.panel.getByRole('heading', { level: 1, name: 'Traslados entre bodegas' })).toBeVisible();
    await expect(transfers.search).toBeVisible();
    return transfers;
  }

  async chooseDestination(name: string): Promise<void> {
    await this.panel.getByLabel('Bodega de destino').selectOption({ label: name });
  }

  async add(productName: string, quantity: string): Promise<void> {
    await this.search.fill(productName);
    await this.search.press('Enter');
    const amount = this.panel.getByRole('spinbutton', { name: 'Cantidad', exact: true });
    await expect(amount).toBeFocused();
    await amount.fill(quantity);
    await amount.press('Enter');
    await expect(this.panel.getByRole('spinbutton', { name: `Cantidad de ${productName}` })).toHaveValue(quantity);
  }

  note(): Locator {
    return this.panel.getByLabel('Observación (opcional)');
  }

  confirmButton(): Locator {
    return this.panel.getByRole('button', { name: /^(Confirmar traslado \[F2\]|Guardando traslado…)$/ });
  }

  async review(): Promise<void> {
    await this.panel.getByRole('button', { name: 'Revisar traslado [F2]' }).click();
    await expect(this.confirmButton()).toBeFocused();
  }

  receipt(): Locator {
    return this.page.getByRole('dialog', { name: /^Traslado entre bodegas TRS-\d{6}$/ });
  }
}
