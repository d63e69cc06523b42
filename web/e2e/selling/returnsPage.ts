import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// "Devoluciones" as an operator drives it: open it from the sidebar, take a path, find an
// invoice or add products, validate and save, then read the credit-note ticket.

export interface HeldSalesReturn {
  id: string;
  number: string;
  originalSaleNumber?: string;
  customerId: string;
  locationId: string;
  reason: string;
  totalCop: number;
  creditNote: { number: string; balanceCop: number; documentType: string };
  lines: { productId: string; quantity: number; unitValueCop: number; totalCop: number }[];
}

// What the stand-in holds of a tenant's returns, credit notes and stock.
export async function heldReturns(tenantId: string) {
  const held = (await standin.tenant(tenantId)) as unknown as {
    salesReturns: HeldSalesReturn[];
    creditNotes: { number: string; customerId: string; balanceCop: number }[];
    products: { id: string; locationStock: Record<string, number> }[];
  };
  const stockOf = (productId: string, locationId = 'location-bodega') => held.products.find((product) => product.id === productId)?.locationStock[locationId] ?? 0;
  return { salesReturns: held.salesReturns, creditNotes: held.creditNotes, stockOf };
}

/** The request bodies of POST /v1/sales-returns the page sends from now on. */
export function returnRequests(page: Page): Record<string, unknown>[] {
  const bodies: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/v1/sales-returns')) bodies.push(request.postDataJSON() as Record<string, unknown>);
  });
  return bodies;
}

export class ReturnsPage {
  readonly panel: Locator;
  readonly message: Locator;
  readonly search: Locator;
  readonly validation: Locator;
  readonly ticketDialog: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-devoluciones-venta:not([hidden])');
    this.message = this.panel.locator('.commercial-error');
    this.search = this.panel.getByRole('textbox', { name: 'Producto', exact: true });
    this.validation = page.getByRole('dialog', { name: 'Todo claro antes de devolver' });
    this.ticketDialog = page.getByRole('dialog', { name: 'Inventario actualizado. Cuenta clara.' });
  }

  /** Opens the task from the sidebar of a signed-in workspace and waits for its question card. */
  static async open(page: Page): Promise<ReturnsPage> {
    await openTask(page, { entry: 'Devoluciones' });
    const returns = new ReturnsPage(page);
    await expect(returns.panel.getByText('¿Conoces el número de la factura?')).toBeVisible();
    return returns;
  }

  /** The known path: types the number as given and loads the invoice. */
  async findInvoice(typed: string): Promise<void> {
    await this.panel.getByRole('button', { name: 'Sí, tengo la factura' }).click();
    const number = this.panel.getByRole('textbox', { name: 'Número de factura o remisión' });
    await expect(number).toBeFocused();
    await number.fill(typed);
    await this.panel.getByRole('button', { name: 'Buscar factura' }).click();
  }

  async takeManualPath(): Promise<void> {
    await this.panel.getByRole('button', { name: 'No, devolver manualmente' }).click();
    await expect(this.search).toBeFocused();
  }

  quantityOf(productName: string): Locator {
    return this.panel.getByRole('spinbutton', { name: `Cantidad de ${productName}` });
  }

  lines(): Locator {
    return this.panel.locator('tbody tr');
  }

  validateButton(): Locator {
    return this.panel.getByRole('button', { name: 'Validar devolución · F2' });
  }

  /** The summary's total. */
  summaryTotal(): Locator {
    return this.validateButton().locator('xpath=..').locator('strong');
  }

  saveButton(): Locator {
    return this.validation.getByRole('button', { name: /^(Guardar devolución y preparar · F2|Guardando…)$/ });
  }

  /** Validates and saves with F2 twice, as an operator at the counter does. */
  async saveWithF2(): Promise<void> {
    await this.page.keyboard.press('F2');
    await expect(this.validation).toBeVisible();
    await this.page.keyboard.press('F2');
  }

  ticket(): Locator {
    return this.ticketDialog.locator('.print-document.return-print-document');
  }

  /** The ticket's amount beside a label ("Total nota crédito", "Saldo disponible", …). */
  ticketFigure(label: string): Locator {
    return this.ticket().locator('dl div').filter({ has: this.page.getByText(label, { exact: true }) }).locator('dd');
  }

  async closeTicket(): Promise<void> {
    await this.ticketDialog.locator('.tendral-print-toolbar').getByRole('button', { name: 'Cerrar' }).click();
    await expect(this.ticketDialog).toHaveCount(0);
    await expect(this.panel.getByText('¿Conoces el número de la factura?')).toBeVisible();
  }
}
