import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

// "Gestionar facturas" as the owner drives it: open it from the sidebar, find a sale by number,
// choose "Modificar" or "Anular factura", and work the void panel.

export interface HeldSaleCancellation {
  saleId: string;
  number: string;
  internalNote: string;
  creditNoteNumber?: string;
  creditNoteCop: number;
  refundMethods: { method: string; amountCop: number; reference: string }[];
}

interface HeldCorrectableSale {
  id: string;
  number: string;
  status?: string;
  totalCop: number;
}

// What the stand-in holds of a tenant's voids, corrections and sales.
export async function heldCorrections(tenantId: string) {
  const held = (await standin.tenant(tenantId)) as unknown as {
    sales: HeldCorrectableSale[];
    earlierSales: HeldCorrectableSale[];
    saleCancellations: HeldSaleCancellation[];
    saleCorrections: { saleId: string; revision: number }[];
  };
  // The fixture's sales are held apart from those made since the start.
  const saleOf = (saleId: string) => [...held.earlierSales, ...held.sales].find((sale) => sale.id === saleId);
  return { ...held, saleOf };
}

/** The request bodies of one POST path, exactly as the page sent them, from now on. */
export async function recordedBodies(page: Page, pathEnd: string): Promise<string[]> {
  const bodies: string[] = [];
  await page.route(`**${pathEnd}`, async (route) => {
    if (route.request().method() === 'POST') bodies.push(route.request().postData() ?? '');
    await route.continue();
  });
  return bodies;
}

export class CorrectionsPage {
  readonly panel: Locator;
  readonly searchField: Locator;
  readonly error: Locator;
  readonly success: Locator;
  readonly voidPanel: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-modificar-facturas:not([hidden])');
    this.searchField = this.panel.getByRole('textbox', { name: 'Número de factura o remisión' });
    this.error = this.panel.getByRole('alert');
    this.success = this.panel.locator('p[role="status"]').first();
    this.voidPanel = this.panel.getByRole('region', { name: 'Anular factura' });
  }

  /** Opens the task from the sidebar of a signed-in owner's workspace and waits for the recent sales. */
  static async open(page: Page): Promise<CorrectionsPage> {
    await openTask(page, { entry: 'Gestionar facturas' });
    const corrections = new CorrectionsPage(page);
    await expect(corrections.recentSale('REM-000110')).toBeVisible();
    return corrections;
  }

  recentSale(number: string): Locator {
    return this.panel.getByRole('region', { name: 'Buscar factura' }).getByRole('button', { name: new RegExp(`^${number}`) });
  }

  /** Types the number, submits the search and waits for the document bar. */
  async openNumber(number: string): Promise<void> {
    await this.searchField.fill(number);
    await this.panel.getByRole('button', { name: 'Buscar', exact: true }).click();
    await expect(this.panel.getByRole('button', { name: '← Elegir otra factura' })).toBeVisible();
    await expect(this.panel.getByText(new RegExp(`^${number} · `)).first()).toBeVisible();
  }

  async leave(): Promise<void> {
    await this.panel.getByRole('button', { name: '← Elegir otra factura' }).click();
    await expect(this.searchField).toBeVisible();
  }

  actionButton(name: 'Modificar' | 'Anular factura'): Locator {
    return this.panel.getByRole('group', { name: 'Acción sobre factura' }).getByRole('button', { name, exact: true });
  }

  /** The void status of the document bar ("ANULADA", …), shown in place of the actions. */
  voidStatus(): Locator {
    return this.panel.locator('strong').filter({ hasText: /^(ANULADA|Anulada con nota crédito \(histórico\))$/ }).first();
  }

  editor(number: string): Locator {
    return this.panel.getByRole('region', { name: `Editar remisión ${number}` });
  }

  /** Chooses "Anular factura" and waits until the money to give back is known. */
  async chooseVoid(): Promise<void> {
    await this.actionButton('Anular factura').click();
    await expect(this.voidPanel.getByRole('heading', { name: '¿Cómo se devuelve el dinero?' })).toBeVisible();
  }

  /** Fills one refund row of the void panel (N from 1), adding the row when it is missing. */
  async refundRow(n: number, method: string, amount: number): Promise<void> {
    const methodField = this.voidPanel.getByLabel(`Medio de devolución ${n}`);
    if ((await methodField.count()) === 0) await this.voidPanel.getByRole('button', { name: 'Agregar otro medio' }).click();
    await methodField.selectOption({ label: method });
    await this.voidPanel.getByLabel(`Valor a devolver ${n}`).fill(String(amount));
  }

  async confirmVoidNote(note: string): Promise<void> {
    await this.voidPanel.getByLabel('Nota interna obligatoria').fill(note);
    await this.voidPanel.getByRole('checkbox').check();
  }

  voidButton(): Locator {
    return this.voidPanel.getByRole('button', { name: /^(Confirmar anulación|Anulando…|Reintentar anulación)$/ });
  }
}
