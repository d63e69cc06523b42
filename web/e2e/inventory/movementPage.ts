import { expect, type Locator, type Page } from '@playwright/test';
import { standin } from '../support/standin';
import { openTask } from '../support/openTask';

type MovementTask = 'entrada' | 'salida' | 'reporte-entradas' | 'reporte-salidas';

const taskLabels: Record<MovementTask, string> = {
  entrada: 'Entrada de productos',
  salida: 'Salida de productos',
  'reporte-entradas': 'Reporte de entradas',
  'reporte-salidas': 'Reporte de salidas',
};

export interface HeldMovement {
  number: string;
  kind: string;
  lines: { productId: string; quantity: number; beforeStock: number; afterStock: number }[];
}

// What the stand-in holds of a tenant's stock: its movements and the live catalogue.
export async function heldInventory(tenantId: string) {
  const held = (await standin.tenant(tenantId)) as unknown as {
    movements: HeldMovement[];
    products: { id: string; locationStock: Record<string, number> }[];
  };
  const stockOf = (productId: string, locationId: string) => held.products.find((product) => product.id === productId)?.locationStock[locationId] ?? 0;
  return { movements: held.movements, stockOf };
}

// A stock movement task as an operator drives it: open it from the sidebar, scan, fill the lines, confirm.
export class MovementPage {
  readonly panel: Locator;
  readonly search: Locator;

  constructor(
    readonly page: Page,
    task: MovementTask,
  ) {
    this.panel = page.locator(`.workspace-panel-${task}:not([hidden])`);
    this.search = this.panel.getByRole('textbox', { name: 'Escanea o busca el producto' });
  }

  static async open(page: Page, task: MovementTask): Promise<MovementPage> {
    await openTask(page, { group: 'Entrada y salida de productos', entry: taskLabels[task] });
    const movements = new MovementPage(page, task);
    await expect(movements.panel.getByRole('heading', { level: 1, name: taskLabels[task] })).toBeVisible();
    return movements;
  }

  async scan(code: string): Promise<void> {
    await expect(this.search).toBeEnabled();
    await this.search.fill(code);
    await this.search.press('Enter');
  }

  line(productName: string): Locator {
    return this.panel.locator('.movement-lines-card tbody tr').filter({ hasText: productName });
  }

  quantityOf(productName: string): Locator {
    return this.panel.getByRole('textbox', { name: `Cantidad de ${productName}` });
  }

  submitButton(): Locator {
    return this.panel.locator('.movement-action-bar').getByRole('button', { name: /· F2$/ });
  }

  notice(): Locator {
    return this.panel.locator('.form-message');
  }

  async confirm(note?: string): Promise<void> {
    await this.submitButton().click();
    const dialog = this.page.getByRole('dialog', { name: /¿Registrar esta/ });
    if (note) await dialog.getByLabel('Nota opcional').fill(note);
    await dialog.getByRole('button', { name: 'Confirmar movimiento' }).click();
    await expect(dialog).toHaveCount(0);
  }
}
