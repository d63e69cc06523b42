import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// "Anticipos" as an operator drives it: open the task, pick the customer in the customer
// dialog, read the balance box, record or refund money, print the receipt, and read the history.

/** An advance movement as the stand-in holds it. */
export interface HeldAdvanceEvent {
  id: string;
  customer_id: string;
  kind: 'received' | 'applied' | 'refunded';
  amount_cop: number;
  number: string | null;
  payment_method_name: string | null;
  effective_on: string;
  created_at: string;
  reference: string;
  reversed_at: string | null;
  cash_session_id?: string | null;
}

export async function heldAdvanceEvents(tenantId: string, customerId?: string): Promise<HeldAdvanceEvent[]> {
  const { advances } = (await standin.tenant(tenantId)) as unknown as { advances: { events: HeldAdvanceEvent[] } };
  return advances.events.filter((event) => customerId === undefined || event.customer_id === customerId);
}

/** The customer's balance as the stand-in holds it: received − applied − refunded, reversed uses left out. */
export async function heldAdvanceBalance(tenantId: string, customerId: string): Promise<number> {
  let balance = 0;
  for (const event of await heldAdvanceEvents(tenantId, customerId)) {
    if (event.kind === 'received') balance += event.amount_cop;
    else if (!event.reversed_at) balance -= event.amount_cop;
  }
  return balance;
}

/** Whole pesos as the page writes them, as "$ 50.000". */
export function pesos(amount: number): string {
  return `$ ${new Intl.NumberFormat('es-CO', { maximumFractionDigits: 0 }).format(amount)}`;
}

export class AdvancesPage {
  readonly panel: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-anticipos:not([hidden])');
  }

  /** Shows the task from its tab when it has one, else from the sidebar's customers group. */
  static async open(page: Page): Promise<AdvancesPage> {
    await openTask(page, { tab: /Anticipos/, group: 'Mis clientes', entry: 'Anticipos' });
    const advances = new AdvancesPage(page);
    await expect(advances.panel.getByRole('heading', { name: 'Anticipos de clientes' })).toBeVisible();
    return advances;
  }

  async showView(name: 'Registrar anticipo' | 'Historial de anticipos'): Promise<void> {
    await this.panel.getByRole('group', { name: 'Vistas de anticipos' }).getByRole('button', { name }).click();
  }

  /** Finds a loaded customer by name in the customer dialog and makes it the page's. */
  async chooseCustomer(name: string): Promise<void> {
    await this.panel.getByRole('button', { name: /Buscar o crear cliente/ }).click();
    const dialog = this.page.getByRole('dialog', { name: 'Encuentra un cliente' });
    await expect(dialog).toBeVisible();
    await dialog.getByPlaceholder('Nombre, cédula o NIT').fill(name);
    await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
    await dialog.getByRole('button', { name: new RegExp(name) }).first().click();
    await expect(dialog).toBeHidden();
    await expect(this.balanceBox()).toBeVisible();
  }

  /** The box "Disponible para próximas compras" with the balance and its three parts. */
  balanceBox(): Locator {
    return this.panel.locator('[aria-live="polite"]').filter({ hasText: 'Disponible para próximas compras' });
  }

  async expectBalance(balance: number, received: number, applied: number, refunded: number): Promise<void> {
    await expect(this.balanceBox()).toContainText(pesos(balance));
    await expect(this.balanceBox()).toContainText(`Recibido ${pesos(received)} · Usado ${pesos(applied)} · Devuelto ${pesos(refunded)}`);
  }

  amount(): Locator {
    return this.panel.getByLabel('Valor recibido o devuelto');
  }

  date(): Locator {
    return this.panel.getByLabel('Fecha', { exact: true });
  }

  method(refund = false): Locator {
    return this.panel.getByLabel(refund ? 'Medio real de devolución' : 'Medio real de pago');
  }

  reference(): Locator {
    return this.panel.getByLabel('Referencia (si aplica)');
  }

  async fill({ amount, method, reference, refund = false }: { amount: number; method?: string; reference?: string; refund?: boolean }): Promise<void> {
    await this.amount().fill(String(amount));
    if (method !== undefined) await this.method(refund).selectOption({ label: method });
    if (reference !== undefined) await this.reference().fill(reference);
  }

  saveButton(): Locator {
    return this.panel.getByRole('button', { name: /^(Guardar anticipo|Confirmar devolución|Guardando…)$/ });
  }

  refundSwitch(): Locator {
    return this.panel.getByRole('button', { name: /^(Devolver saldo disponible|Cancelar devolución)$/ });
  }

  /** The first message line of the register card (both lines show the same alert). */
  alert(): Locator {
    return this.panel.getByRole('alert').first();
  }

  /** The internal receipt of the last recorded advance. */
  receipt(): Locator {
    return this.panel.locator('.print-document').filter({ hasText: 'Comprobante interno de anticipo' });
  }

  /** The history of the chosen customer (second card) or of the whole tenant (its own view). */
  history(of: 'customer' | 'tenant'): AdvanceHistoryView {
    const name = of === 'customer' ? 'Anticipos del cliente' : 'Historial de anticipos';
    return new AdvanceHistoryView(this.page, this.panel.getByRole('region', { name }));
  }
}

export class AdvanceHistoryView {
  constructor(
    readonly page: Page,
    readonly root: Locator,
  ) {}

  from(): Locator {
    return this.root.getByLabel('Recibidos desde');
  }

  to(): Locator {
    return this.root.getByLabel('Hasta', { exact: true });
  }

  async query(from: string, to: string): Promise<void> {
    await this.from().fill(from);
    await this.to().fill(to);
    await this.root.getByRole('button', { name: 'Consultar', exact: true }).click();
  }

  /** The row button of a receipt, by its number. */
  receiptRow(number: string): Locator {
    return this.rows().filter({ has: this.page.locator('strong').getByText(number, { exact: true }) });
  }

  /** The row buttons of the receipts, in the order shown. */
  rows(): Locator {
    return this.root.getByRole('listitem').getByRole('button');
  }

  /** The receipt number of each row, in the order shown. */
  rowNumbers(): Locator {
    return this.rows().locator('strong');
  }

  /** A total of the four over the shown receipts. */
  total(title: 'Recibido' | 'Utilizado' | 'Devuelto' | 'Disponible'): Locator {
    return this.root.locator(`xpath=.//div[span[normalize-space()="${title}"]]/strong`);
  }
}
