import { expect, type Locator, type Page } from '@playwright/test';
import { openTask } from '../support/openTask';

type Group = 'billetes' | 'monedas';

// "Cuadre de caja" as an operator drives it: open the task, count by typing each
// denomination's total, open the shift, walk the three closing steps, and use the
// shift journal.
export class CashPage {
  readonly panel: Locator;
  readonly message: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-cuadre-caja:not([hidden])');
    this.message = this.panel.getByRole('alert').or(this.panel.getByRole('status'));
  }

  /** Shows the task, from its tab when it has one, else from the sidebar, and waits until the register's state shows. */
  static async open(page: Page): Promise<CashPage> {
    await openTask(page, { tab: /Cuadre de caja/, entry: 'Cuadre de caja' });
    const cash = new CashPage(page);
    await expect(cash.badge()).toBeVisible();
    return cash;
  }

  badge(): Locator {
    return this.panel.locator('[class*="cash-register-state-"]');
  }

  heading(name: string): Locator {
    return this.panel.getByRole('heading', { name });
  }

  /** Types the whole amount of one denomination into its total field, as "200000" on "$50 mil". */
  async countTotal(group: Group, label: string, pesos: number): Promise<void> {
    const field = this.panel.getByRole('textbox', { name: `Valor total en ${group} de ${label}`, exact: true });
    await field.fill(String(pesos));
    await field.press('Enter');
  }

  async openShift(responsible: string): Promise<void> {
    await this.panel.getByRole('textbox', { name: 'Responsable de turno' }).fill(responsible);
    await this.panel.getByRole('button', { name: 'Abrir caja y empezar a vender' }).click();
  }

  async continue(): Promise<void> {
    await this.panel.getByRole('button', { name: 'Continuar' }).click();
  }

  /** A line of the card "Lo que registró el POS" of step 2. */
  registeredLine(label: string | RegExp): Locator {
    return this.panel.getByText(label);
  }

  async confirmClose(branch: string): Promise<Locator> {
    await this.panel.getByRole('button', { name: 'Cerrar caja · F2' }).click();
    const dialog = this.page.getByRole('dialog', { name: `Cerrar caja de ${branch}` });
    await expect(dialog).toBeVisible();
    await dialog.getByRole('button', { name: 'Sí, cerrar caja' }).click();
    return dialog;
  }

  /** The figure of a tile of the closed summary, by its title. */
  tile(title: string): Locator {
    return this.panel
      .locator('dl > div')
      .filter({ has: this.page.locator('dt').getByText(title, { exact: true }) })
      .locator('dd');
  }

  /** The shift journal, opened. */
  async journal(): Promise<Locator> {
    const journal = this.panel.locator('details').filter({ hasText: 'Anotaciones del turno' });
    if ((await journal.getAttribute('open')) === null) await journal.locator('summary').click();
    return journal;
  }
}
