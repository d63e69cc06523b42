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

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-facturacion:not([hidden])');
    this.gate = this.panel.locator('.invoice-cash-gate');
    this.search = this.panel.getByRole('combobox', { name: 'Producto', exact: true });
    this.message = this.panel.locator('.commercial-error');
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

  async openCustomerDialog(): Promise<Locator> {
    await this.customer().click();
    const dialog = this.page.getByRole('dialog');
    await expect(dialog).toHaveAccessibleName('Encuentra un cliente');
    return dialog;
  }
}
