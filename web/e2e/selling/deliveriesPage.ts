import { expect, type Locator, type Page } from '@playwright/test';
import { SalePage } from '../support/salePage';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// "Pedidos y rutas" as an operator drives it: the order form, the orders list and its dialogs,
// the order's own sale tab and the batch view.

export const seededOrders = {
  draftToday: { id: '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6001', number: 'PED-1' },
  draftTomorrow: { id: '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6002', number: 'PED-2' },
  prepared: { id: '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6003', number: 'PED-3' },
} as const;

export interface HeldDeliveryOrder {
  id: string;
  number: string;
  status: string;
  customerId: string;
  lines: { lineId: string; productId: string; quantity: number }[];
  packages: { number: number; contents: { lineId: string; quantity: number }[] }[];
  saleId?: string;
  saleNumber?: string;
}

// The orders the stand-in holds, and the sales recorded for each order since the start.
export async function heldDeliveries(tenantId: string) {
  const held = (await standin.tenant(tenantId)) as unknown as { deliveryOrders: HeldDeliveryOrder[]; sales: { orderId?: string; number: string }[] };
  const salesOf = (orderId: string) => held.sales.filter((sale) => sale.orderId === orderId);
  return { orders: held.deliveryOrders, salesOf };
}

export class DeliveriesPage {
  readonly panel: Locator;
  readonly message: Locator;
  readonly form: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-pedidos-y-rutas:not([hidden])');
    this.message = this.panel.getByRole('status').filter({ hasNotText: /facturados ·/ }).first();
    this.form = this.panel.locator('form');
  }

  /** Opens the task from the sidebar of a signed-in workspace and waits for the order form. */
  static async open(page: Page): Promise<DeliveriesPage> {
    await openTask(page, { entry: 'Pedidos y rutas' });
    const deliveries = new DeliveriesPage(page);
    await expect(deliveries.panel.getByRole('heading', { name: '¿Qué necesita tu cliente?' })).toBeVisible();
    return deliveries;
  }

  /** Back to this page's tab from another one. */
  async showTab(): Promise<void> {
    await this.page.locator('[role="tab"][aria-controls^="workspace-panel-pedidos-y-rutas-"]').click();
    await expect(this.panel).toBeVisible();
  }

  card(number: string): Locator {
    return this.panel.getByRole('listitem').filter({ hasText: new RegExp(`^${number} · `) });
  }

  async showAllOrders(): Promise<void> {
    await this.panel.getByRole('button', { name: 'Ver todos', exact: true }).click();
  }

  async chooseCustomer(name: string): Promise<void> {
    await this.form.getByRole('button', { name: 'Buscar o crear cliente' }).click();
    const dialog = this.page.getByRole('dialog', { name: 'Encuentra un cliente' });
    await dialog.getByPlaceholder('Nombre, cédula o NIT').fill(name);
    await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
    await dialog.getByRole('button', { name: new RegExp(name) }).first().click();
    await expect(dialog).toHaveCount(0);
  }

  /** Finds a product in the draft line, takes the first result and adds it with a quantity. */
  async addProduct(search: string, quantity: number): Promise<void> {
    const field = this.form.getByRole('combobox', { name: 'Producto', exact: true });
    await field.fill(search);
    await field.press('Enter');
    const quantityField = this.form.getByRole('spinbutton', { name: 'Cantidad', exact: true });
    await expect(quantityField).toBeFocused();
    await quantityField.fill(String(quantity));
    await this.form.getByRole('button', { name: '+ Agregar' }).click();
    await expect(field).toHaveValue('');
  }

  saveButton(): Locator {
    return this.form.getByRole('button', { name: /^(Guardar pedido|Guardar cambios|Guardando pedido…)$/ });
  }

  preparation(): Locator {
    return this.page.getByRole('dialog', { name: 'Preparar pedido' });
  }

  /** Prepares an order: the package count, then the quantities that differ from all in package 1. */
  async prepare(number: string, packages: number, quantities: { product: string; package: number; quantity: number }[] = []): Promise<void> {
    await this.card(number).getByRole('button', { name: 'Preparar', exact: true }).click();
    const dialog = this.preparation();
    await expect(dialog).toBeVisible();
    await dialog.getByRole('spinbutton', { name: 'Paquetes' }).fill(String(packages));
    for (const { product, package: pack, quantity } of quantities) {
      await dialog.getByRole('spinbutton', { name: `Cantidad de ${product} en paquete ${pack}` }).fill(String(quantity));
    }
    await dialog.getByRole('button', { name: 'Confirmar paquetes' }).click();
    await expect(dialog).toHaveCount(0);
    await expect(this.message).toHaveText('Pedido preparado. Ahora puedes facturarlo.');
  }

  /** The sale screen the batch view embeds for its current order. */
  batchSale(): SalePage {
    return new SalePage(this.page, this.panel);
  }
}

/**
 * Passes the cash gate, then waits for the order to be loaded. The seeded register is closed, so
 * every fresh sale screen asks for it; its status arrives after the order, so waiting for the
 * gate itself is the only way not to race it.
 */
export async function orderSaleReady(sale: SalePage, number: string): Promise<void> {
  const continueButton = sale.gate.getByRole('button', { name: 'Continuar por ahora' });
  await continueButton.click();
  await expect(continueButton).toHaveCount(0);
  await expect(sale.panel.getByText(`Pedido ${number} listo para facturar. Revisa el total y elige cómo se pagó.`)).toBeVisible();
}

/** Opens the validation dialog, saves the sale in cash and answers the number on its document. */
export async function saveOrderSale(sale: SalePage): Promise<string> {
  await sale.validateButton().click();
  await expect(sale.validation()).toBeVisible();
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toContainText(/REM-\d+/);
  const number = /REM-\d+/.exec(await sale.documentPreview().innerText())![0];
  await sale.page.keyboard.press('Escape');
  await expect(sale.documentPreview()).toHaveCount(0);
  return number;
}
