import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// The "Compras" task as an owner drives it: the supplier picker and the new
// supplier form, the product row walked with Enter, the confirmation with its
// split and withholdings, and the receipt.

export interface HeldPurchase {
  id: string;
  number: string;
  supplierId: string;
  supplierInvoiceNumber: string;
  netPayableCop: number;
  totalWithholdingCop: number;
  lines: { productId: string; quantity: number; unitCostBeforeTaxCop: number; taxRate: number }[];
}

export interface HeldPayable {
  purchaseNumber: string;
  supplierInvoiceNumber: string;
  originalCop: number;
  balanceCop: number;
  dueAt: string;
}

// What the stand-in holds of a tenant's purchasing: suppliers, purchases, payables and the catalogue.
export async function heldPurchasing(tenantId: string) {
  const held = (await standin.tenant(tenantId)) as unknown as {
    suppliers: { id: string; name: string; identificationNumber: string; defaultCreditDays?: number }[];
    purchases: HeldPurchase[];
    payables: HeldPayable[];
    products: { id: string; costPriceCop: number; lastSupplierName: string | null; locationStock: Record<string, number> }[];
  };
  const product = (productId: string) => held.products.find((entry) => entry.id === productId)!;
  return { ...held, product };
}

// A task of "Gestión de compras" opened from the sidebar.
export async function openPurchasingTask(page: Page, label: string): Promise<void> {
  await openTask(page, { group: 'Gestión de compras', entry: label });
}

export interface ProductEntry {
  search: string;
  quantity: number;
  // Left as the product's last cost when absent.
  cost?: number;
  vat?: boolean;
}

export class PurchasePage {
  readonly panel: Locator;
  readonly product: Locator;
  readonly quantity: Locator;
  readonly cost: Locator;
  readonly vat: Locator;
  readonly add: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-compras:not([hidden])');
    this.product = this.panel.getByRole('textbox', { name: 'Producto', exact: true });
    this.quantity = this.panel.getByRole('spinbutton', { name: 'Cantidad', exact: true });
    this.cost = this.panel.getByRole('spinbutton', { name: 'Costo antes de IVA' });
    this.vat = this.panel.getByRole('checkbox', { name: 'IVA', exact: true });
    this.add = this.panel.getByRole('button', { name: '+ Agregar' });
  }

  // The task's tab from the sidebar, whatever its page then shows.
  static async openTab(page: Page): Promise<PurchasePage> {
    await openPurchasingTask(page, 'Compras');
    return new PurchasePage(page);
  }

  static async open(page: Page): Promise<PurchasePage> {
    const purchase = await PurchasePage.openTab(page);
    await expect(purchase.panel.getByRole('heading', { level: 1, name: 'Compras' })).toBeVisible();
    return purchase;
  }

  supplierButton(): Locator {
    return this.panel.getByRole('button', { name: /^Proveedor / });
  }

  async chooseSupplier(name: string): Promise<void> {
    await this.supplierButton().click();
    await this.panel.getByRole('searchbox', { name: 'Buscar proveedor' }).fill(name);
    await this.panel.getByRole('button', { name: new RegExp(`^${name}`) }).click();
    await expect(this.supplierButton()).toHaveAccessibleName(`Proveedor ${name}`);
  }

  newSupplierDialog(): Locator {
    return this.page.getByRole('dialog', { name: 'Tu próximo aliado para seguir vendiendo' });
  }

  async createSupplier(fields: { name: string; identification: string; verificationDigit: string; city: string; department: string; creditDays: number }): Promise<void> {
    await this.supplierButton().click();
    await this.panel.getByRole('button', { name: '+ Crear proveedor' }).click();
    const dialog = this.newSupplierDialog();
    await dialog.getByLabel('Nombre o razón social').fill(fields.name);
    await dialog.getByLabel('Identificación', { exact: true }).fill(fields.identification);
    await dialog.getByLabel('Dígito de verificación').fill(fields.verificationDigit);
    await dialog.getByLabel('Ciudad').fill(fields.city);
    await dialog.getByLabel('Departamento').fill(fields.department);
    await dialog.getByText('Datos comerciales y tributarios').click();
    await dialog.getByLabel('Días de crédito').fill(String(fields.creditDays));
    await dialog.getByRole('button', { name: 'Crear proveedor' }).click();
    await expect(dialog).toHaveCount(0);
    await expect(this.supplierButton()).toHaveAccessibleName(`Proveedor ${fields.name}`);
  }

  async fillInvoice(number: string): Promise<void> {
    await this.panel.getByLabel('Factura del proveedor').fill(number);
  }

  // Search, then Enter from field to field: Producto → Cantidad → Costo antes de IVA → IVA → "+ Agregar".
  async addProduct({ search, quantity, cost, vat = false }: ProductEntry): Promise<void> {
    await this.product.fill(search);
    await this.product.press('Enter');
    await expect(this.quantity).toBeFocused();
    await this.quantity.fill(String(quantity));
    await this.quantity.press('Enter');
    await expect(this.cost).toBeFocused();
    // The cost field's text is selected on arrival: typing replaces it.
    if (cost !== undefined) await this.page.keyboard.type(String(cost));
    await this.cost.press('Enter');
    await expect(this.vat).toBeFocused();
    if (vat) await this.vat.press('Space');
    await this.vat.press('Enter');
    await expect(this.add).toBeFocused();
    await this.add.press('Enter');
    await expect(this.product).toBeFocused();
    await expect(this.product).toHaveValue('');
  }

  line(productName: string): Locator {
    return this.panel.getByRole('row').filter({ hasText: productName });
  }

  lineQuantity(productName: string): Locator {
    return this.panel.getByRole('spinbutton', { name: `Cantidad de ${productName}` });
  }

  summary(): Locator {
    return this.panel.getByRole('complementary', { name: 'Resumen de la compra' });
  }

  // The form's current message, under "Validar compra · F2".
  status(): Locator {
    return this.summary().getByRole('status');
  }

  confirmation(): Confirmation {
    return new Confirmation(this.page);
  }

  async openConfirmation(): Promise<Confirmation> {
    await this.page.keyboard.press('F2');
    const confirmation = this.confirmation();
    await expect(confirmation.root).toBeVisible();
    return confirmation;
  }

  receipt(): Receipt {
    return new Receipt(this.page);
  }
}

export class Confirmation {
  readonly root: Locator;
  readonly save: Locator;

  constructor(readonly page: Page) {
    this.root = page.getByRole('dialog', { name: 'Todo listo para recibir tu compra' });
    this.save = this.root.getByRole('button', { name: /^(Guardar y actualizar inventario · F2|Guardando…)$/ });
  }

  balance(): Locator {
    return this.root.getByRole('region', { name: '¿Cómo pagaste?' }).getByRole('status');
  }

  method(part: number): Locator {
    return this.root.getByRole('combobox', { name: `Medio de pago ${part}` });
  }

  amount(part: number): Locator {
    return this.root.getByRole('spinbutton', { name: `Valor del pago ${part}` });
  }

  async addWithholdingPreset(title: string): Promise<void> {
    const toggle = this.root.getByRole('button', { name: /^Retenciones opcionales/ });
    if ((await toggle.getAttribute('aria-expanded')) !== 'true') await toggle.click();
    await this.root.getByRole('button', { name: new RegExp(title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')) }).click();
  }

  failure(): Locator {
    return this.root.getByRole('alert');
  }

  async close(): Promise<void> {
    await this.root.getByRole('button', { name: 'Cerrar validación de compra' }).click();
    await expect(this.root).toHaveCount(0);
  }
}

export class Receipt {
  readonly root: Locator;
  readonly document: Locator;

  constructor(readonly page: Page) {
    this.root = page.getByRole('dialog', { name: /^Comprobante de compra COMP-\d{4}$/ });
    this.document = this.root.locator('.purchase-receipt-document');
  }
}
