import { expect, type Locator, type Page } from '@playwright/test';
import type { OpenSignedIn } from './signedIn';
import type { FixtureUser } from './standin';

type FooterFigure = 'lines' | 'subtotal' | 'tax' | 'discounts' | 'total';

// The sale screen ("Facturación") as an operator drives it: open it signed in, pass the cash
// gate, scan or search products, edit the cart and read the footer.
export class SalePage {
  readonly panel: Locator;
  readonly gate: Locator;
  readonly search: Locator;
  readonly message: Locator;

  /** panel: where the sale screen sits; the visible Facturación tab unless another page embeds it. */
  constructor(
    readonly page: Page,
    panel?: Locator,
  ) {
    this.panel = panel ?? page.locator('.workspace-panel-facturacion:not([hidden])');
    this.gate = this.panel.locator('.invoice-cash-gate');
    this.search = this.panel.getByRole('combobox', { name: 'Producto', exact: true });
    // The one message line: an alert for a problem, a notice for good news.
    this.message = this.panel.locator('.commercial-error, .success-message');
  }

  /** Signs the user in and waits for Facturación to be ready: its cash gate or its product search. */
  static async open(page: Page, signedIn: OpenSignedIn, user: FixtureUser): Promise<SalePage> {
    await signedIn(user);
    const sale = new SalePage(page);
    await sale.waitUntilReady();
    return sale;
  }

  async waitUntilReady(): Promise<void> {
    await expect(this.gate.or(this.search)).toBeVisible();
  }

  async passGate(): Promise<void> {
    await this.gate.getByRole('button', { name: 'Continuar por ahora' }).click();
    await expect(this.search).toBeFocused();
  }

  /** Types a code into the search field as a barcode scanner does: the code, then Enter. */
  async scan(code: string): Promise<void> {
    await this.search.fill(code);
    await this.search.press('Enter');
  }

  async choose(label: 'Tipo de factura' | 'Sucursal' | 'Bodega' | 'Vendedor', option: string): Promise<void> {
    await this.panel.locator('.invoice-context-card').getByLabel(label).selectOption({ label: option });
  }

  lines(): Locator {
    return this.panel.locator('.invoice-lines-card tbody tr');
  }

  line(productName: string): Locator {
    return this.lines().filter({ hasText: productName });
  }

  quantityOf(productName: string): Locator {
    return this.panel.getByRole('spinbutton', { name: `Cantidad de ${productName}` });
  }

  footer(figure: FooterFigure): Locator {
    return this.panel.locator(`.invoice-action-bar [data-total="${figure}"] dd`);
  }

  results(): Locator {
    return this.panel.locator('.invoice-search-results button');
  }

  balance(): Locator {
    return this.panel.getByRole('group', { name: 'Saldo' });
  }

  /** The button of the sale's customer, which shows its name and document. */
  customer(): Locator {
    return this.panel.getByRole('group', { name: 'Cliente' }).getByRole('button');
  }

  /** A line's discount, as the operator types it beside the quantity. */
  discountOf(productName: string): Locator {
    return this.panel.getByRole('spinbutton', { name: `Descuento de ${productName}` });
  }

  validateButton(): Locator {
    return this.panel.getByRole('button', { name: 'Validar factura · F2' });
  }

  /** The sale validation dialog (the document preview that follows a save is another dialog). */
  validation(): Locator {
    return this.page.getByRole('dialog', { name: 'Validar factura' });
  }

  async openValidation(): Promise<Locator> {
    await this.validateButton().click();
    await expect(this.validation()).toBeVisible();
    return this.validation();
  }

  /** "Total recibido", "Cambio" and the review's total of the open validation dialog. */
  validationFigure(figure: 'total-received' | 'change' | 'total'): Locator {
    const holder = this.validation().locator(`[data-figure="${figure}"]`);
    return figure === 'total' ? holder.locator('strong') : holder.locator('dd');
  }

  observations(): Locator {
    return this.validation().getByLabel('Observaciones');
  }

  /** The notice of a sale queued on this device, in the open validation dialog. */
  queuedNotice(): Locator {
    return this.validation().locator('.invoice-queued-notice');
  }

  /** The failure of a save, in the open validation dialog. */
  saveError(): Locator {
    return this.validation().getByRole('alert');
  }

  async removeLine(productName: string): Promise<void> {
    await this.line(productName).getByRole('button', { name: `Quitar ${productName}` }).click();
    await expect(this.line(productName)).toHaveCount(0);
  }

  saveButton(): Locator {
    return this.validation().getByRole('button', { name: /^(Guardar venta y preparar · F2|Ver documento|Guardando venta…)$/ });
  }

  /** The preview of a saved sale's document. */
  documentPreview(): Locator {
    return this.page.locator('dialog.document-preview-dialog');
  }

  /** Finds a loaded customer by name in the customer dialog and makes it the sale's. */
  async chooseCustomer(name: string): Promise<void> {
    const dialog = await this.openCustomerDialog();
    await dialog.getByPlaceholder('Nombre, cédula o NIT').fill(name);
    await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
    await dialog.getByRole('button', { name: new RegExp(name) }).first().click();
    await expect(this.customer()).toContainText(name);
  }

  async openCustomerDialog(): Promise<Locator> {
    await this.customer().click();
    const dialog = this.page.getByRole('dialog');
    await expect(dialog).toHaveAccessibleName('Encuentra un cliente');
    return dialog;
  }
}
