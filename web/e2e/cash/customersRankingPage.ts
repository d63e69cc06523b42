import { expect, type Locator, type Page } from '@playwright/test';
import { openTask } from '../support/openTask';

// "Mis clientes" as an operator drives it: open the ranking, read its figures and rows, open a
// customer's history and correct the customer's data.

export type RankingFigure = 'Cliente #1' | 'Valor por cliente' | 'Clientes que regresan' | 'Oportunidades de regreso';

export class CustomersRankingPage {
  readonly panel: Locator;
  readonly search: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-clientes:not([hidden])');
    this.search = this.panel.getByRole('searchbox', { name: 'Buscar clientes' });
  }

  /** Shows the task from its tab when it has one, else from the sidebar's customers group, and waits for its rows. */
  static async open(page: Page): Promise<CustomersRankingPage> {
    await openTask(page, { tab: /Mis clientes/, group: 'Mis clientes', entry: 'Ranking de clientes' });
    const ranking = new CustomersRankingPage(page);
    await expect(ranking.panel.getByRole('heading', { name: 'Mis clientes', exact: true })).toBeVisible();
    await expect(ranking.rows().first()).toBeVisible();
    return ranking;
  }

  /** The rows in their order, each a button. */
  rows(): Locator {
    return this.panel.getByRole('listitem').getByRole('button');
  }

  row(name: string): Locator {
    return this.rows().filter({ hasText: name });
  }

  /** The customers' names as the rows list them: a row's first bold text is the name. */
  async names(): Promise<string[]> {
    return this.rows().evaluateAll((buttons) => buttons.map((button) => button.querySelector('strong')?.textContent ?? ''));
  }

  /** The whole text of a headline figure. */
  figure(title: RankingFigure): Locator {
    return this.panel.locator('article').filter({ has: this.page.locator('span').getByText(title, { exact: true }) });
  }

  async openHistory(name: string): Promise<CustomerHistory> {
    await this.row(name).click();
    const history = new CustomerHistory(this.page, name);
    await expect(history.root).toBeVisible();
    return history;
  }
}

export interface CustomerChanges {
  name?: string;
  document?: string;
  phone?: string;
  city?: string;
}

const fieldLabels: Record<keyof CustomerChanges, string> = { name: 'Nombre o razón social', document: 'Cédula o NIT', phone: 'Teléfono', city: 'Ciudad' };

/** A customer's history dialog, named after the customer, and the edit form it swaps in. */
export class CustomerHistory {
  readonly root: Locator;
  readonly editForm: Locator;

  constructor(readonly page: Page, name: string) {
    this.root = page.getByRole('dialog', { name, exact: true });
    this.editForm = page.getByRole('dialog', { name: 'Editar cliente' });
  }

  figure(title: 'Compras' | 'Valor para ranking' | 'Compra promedio' | 'Última compra'): Locator {
    return this.root.locator('dl > div').filter({ has: this.page.locator('dt').getByText(title, { exact: true }) }).locator('dd');
  }

  async edit(changes: CustomerChanges): Promise<void> {
    await this.root.getByRole('button', { name: 'Editar cliente' }).click();
    await expect(this.editForm).toBeVisible();
    for (const [key, value] of Object.entries(changes) as [keyof CustomerChanges, string][]) {
      await this.editForm.getByLabel(fieldLabels[key], { exact: true }).fill(value);
    }
  }

  save(): Locator {
    return this.editForm.getByRole('button', { name: /^Guardar cambios|^Guardando…/ });
  }

  error(): Locator {
    return this.editForm.getByRole('alert');
  }
}
