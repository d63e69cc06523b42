import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// "Cartera" as an operator drives it: open the task, read the five figures, collect from a
// receivable's row, and work the receipt and its void.

export type PortfolioFigure = 'Por cobrar' | 'Próximos 7 días' | 'Abonos recibidos' | 'Puntualidad' | 'Vencido';

/** A portfolio payment as the stand-in holds it. */
export interface HeldPortfolioPayment {
  id: string;
  receiptNumber: string;
  customerId: string;
  amountCop: number;
  paymentMethodId: string;
  status: string;
  allocations: { receivableId: string; saleNumber: string; amountCop: number }[];
}

export async function heldPortfolioPayments(tenantId: string): Promise<HeldPortfolioPayment[]> {
  return ((await standin.tenant(tenantId)) as unknown as { payments: HeldPortfolioPayment[] }).payments;
}

export class PortfolioPage {
  readonly panel: Locator;
  readonly receivables: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-cartera:not([hidden])');
    this.receivables = this.panel.getByRole('list', { name: 'Tu ruta de cobro' });
  }

  /** Shows the task from its tab when it has one, else from the sidebar's customers group, and waits for its figures. */
  static async open(page: Page): Promise<PortfolioPage> {
    await openTask(page, { tab: /Cartera/, group: 'Mis clientes', entry: 'Cartera' });
    const portfolio = new PortfolioPage(page);
    await expect(portfolio.panel.getByRole('heading', { name: 'Cartera', exact: true })).toBeVisible();
    await expect(portfolio.figures()).toBeVisible();
    return portfolio;
  }

  figures(): Locator {
    return this.panel.locator('dl[aria-label="Resumen de cartera"]');
  }

  /** The amount (or percent) of a figure and the line under it. */
  figure(title: PortfolioFigure): { value: Locator; detail: Locator } {
    const tile = this.panel.locator('dl > div').filter({ has: this.page.locator('dt').getByText(title, { exact: true }) });
    return { value: tile.locator('dd strong'), detail: tile.locator('dd span') };
  }

  async expectFigures(expected: Record<PortfolioFigure, [string | RegExp, string]>): Promise<void> {
    for (const [title, [value, detail]] of Object.entries(expected) as [PortfolioFigure, [string | RegExp, string]][]) {
      await expect(this.figure(title).value, title).toHaveText(value);
      await expect(this.figure(title).detail, title).toHaveText(detail);
    }
  }

  /** The row of a receivable, by its sale number. */
  row(saleNumber: string): Locator {
    return this.receivables.getByRole('listitem').filter({ hasText: saleNumber });
  }

  /** Opens the payment dialog from the row of `saleNumber`; the dialog is named after the customer. */
  async collect(saleNumber: string, customerName: string): Promise<PaymentDialog> {
    await this.row(saleNumber).getByRole('button', { name: 'Cobrar' }).click();
    const dialog = new PaymentDialog(this.page.getByRole('dialog', { name: customerName }));
    await expect(dialog.root).toBeVisible();
    return dialog;
  }

  historyButton(receiptNumber: string): Locator {
    return this.panel.getByRole('button', { name: `Abrir recibo ${receiptNumber}` });
  }

  receipt(): ReceiptDialog {
    return new ReceiptDialog(this.page);
  }

  message(): Locator {
    return this.panel.getByRole('alert').or(this.panel.getByRole('status')).first();
  }
}

export class PaymentDialog {
  constructor(readonly root: Locator) {}

  /** Spreads the payment over every invoice of the customer, oldest first. */
  async overAllInvoices(): Promise<void> {
    await this.root.getByLabel('¿A qué factura aplicas el pago?').selectOption({ label: 'Todas las facturas de Tendral · Más antiguas primero' });
  }

  async fill({ amount, method }: { amount?: number; method?: string }): Promise<void> {
    if (amount !== undefined) await this.root.getByLabel('¿Cuánto recibiste?').fill(String(amount));
    if (method !== undefined) await this.root.getByLabel('Medio recibido').selectOption({ label: method });
  }

  save(): Locator {
    return this.root.getByRole('button', { name: /^Registrar|^Registrando…/ });
  }

  error(): Locator {
    return this.root.getByRole('alert');
  }
}

export class ReceiptDialog {
  readonly root: Locator;
  readonly document: Locator;

  constructor(readonly page: Page) {
    this.root = page.getByRole('dialog', { name: /^Recibo de caja/ });
    this.document = this.root.getByRole('article', { name: /^Recibo de caja/ });
  }

  voidButton(): Locator {
    return this.root.getByRole('button', { name: 'Anular abono' });
  }

  async close(): Promise<void> {
    await this.root.getByRole('button', { name: 'Cerrar recibo' }).click();
    await expect(this.root).toHaveCount(0);
  }
}

/** The void dialog that "Anular abono" swaps in for the receipt. */
export class VoidDialog {
  readonly root: Locator;

  constructor(readonly page: Page) {
    this.root = page.getByRole('dialog', { name: /^Anular abono/ });
  }

  async fill({ reason, shift, refundMethod }: { reason: string; shift?: string; refundMethod?: string }): Promise<void> {
    await this.root.getByLabel('Motivo obligatorio').fill(reason);
    if (refundMethod !== undefined) {
      await this.root.getByRole('radio', { name: 'Recibimos el dinero y lo devolvemos' }).check();
      await this.root.getByLabel('Medio de devolución').selectOption({ label: refundMethod });
    }
    const shiftSelect = this.root.getByLabel('Turno de hoy para el ajuste');
    await expect(shiftSelect).toBeEnabled();
    if (shift !== undefined) await shiftSelect.selectOption({ label: shift });
    await this.root.getByRole('checkbox', { name: /^Confirmo que quiero anular este abono/ }).check();
  }

  confirm(): Locator {
    return this.root.getByRole('button', { name: /^Confirmar anulación|^Anulando abono…/ });
  }
}
