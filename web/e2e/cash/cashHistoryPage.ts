import { expect, type Locator, type Page } from '@playwright/test';
import { CashPage } from './cashPage';

// The closure history of "Cuadre de caja": the views "Resumen del día" and "Resumen del mes",
// their period controls, the day's shift buttons, a closure's detail and the month's summary.

export type CashView = 'Caja actual' | 'Resumen del día' | 'Resumen del mes';

function figureOf(tiles: Locator, title: string): Locator {
  return tiles.filter({ has: tiles.page().locator('dt').getByText(title, { exact: true }) }).locator('dd');
}

export class CashHistoryPage {
  readonly panel: Locator;

  constructor(readonly page: Page) {
    this.panel = new CashPage(page).panel;
  }

  /** Opens the register's task and shows one of its views. */
  static async open(page: Page, view: CashView): Promise<CashHistoryPage> {
    await CashPage.open(page);
    const history = new CashHistoryPage(page);
    await history.show(view);
    return history;
  }

  /** A business day as the history writes it: a medium es-CO date of that day, by the browser's own calendar data. */
  businessDate(date: string): Promise<string> {
    return this.page.evaluate(
      (day) => new Intl.DateTimeFormat('es-CO', { dateStyle: 'medium', timeZone: 'America/Bogota' }).format(new Date(`${day}T12:00:00-05:00`)),
      date,
    );
  }

  viewSelect(): Locator {
    return this.panel.getByRole('combobox', { name: 'Vista de Cuadre de caja' });
  }

  async show(view: CashView): Promise<void> {
    await this.viewSelect().selectOption({ label: view });
    if (view !== 'Caja actual') await expect(this.panel.getByRole('heading', { name: view })).toBeVisible();
  }

  /** Picks the date of "Resumen del día" and waits for the loaded closures. */
  async pickDate(date: string): Promise<void> {
    await this.panel.getByLabel('Fecha del resumen').fill(date);
    await expect(this.panel.getByText('Consultando tus cierres…')).toHaveCount(0);
  }

  /** Picks the month of "Resumen del mes" (YYYY-MM). */
  async pickMonth(month: string): Promise<void> {
    await this.panel.getByLabel('Mes del resumen').fill(month);
    await expect(this.panel.getByText('Consultando tus cierres…')).toHaveCount(0);
  }

  /** Switches "Consultar por" to a custom period and sets its two ends. */
  async pickRange(from: string, to: string): Promise<void> {
    await this.panel.getByRole('combobox', { name: 'Tipo de período' }).selectOption({ label: 'Período personalizado' });
    await this.panel.getByLabel('Desde', { exact: true }).fill(from);
    await this.panel.getByLabel('Hasta', { exact: true }).fill(to);
    await expect(this.panel.getByText('Consultando tus cierres…')).toHaveCount(0);
  }

  /** The figure of a tile of the day's tiles, by its title. */
  tile(title: string): Locator {
    return figureOf(this.panel.locator('dl > div'), title);
  }

  /** The figure of a tile of the month or period summary (not a line of its cards), by its title. */
  summaryTile(title: string): Locator {
    return figureOf(this.summary().locator(':scope > dl > div'), title);
  }

  shiftButtons(): Locator {
    return this.panel.getByRole('group', { name: 'Selecciona un cierre' }).getByRole('button');
  }

  /** The printable detail of the selected closure. */
  detail(): Locator {
    return this.panel.locator('.cash-daily-document').filter({ has: this.page.getByRole('button', { name: 'Imprimir cierre' }) });
  }

  /** The printable summary of the month or period. */
  summary(): Locator {
    return this.panel.locator('.cash-daily-document').filter({ has: this.page.getByRole('button', { name: 'Imprimir / guardar PDF' }) });
  }

  /** The card of adjustments that belong to no confirmed closure. */
  outsideAdjustments(): Locator {
    return this.panel.getByRole('region', { name: 'Ajustes fuera de cierres' });
  }
}
