import { expect, type Download, type Locator, type Page } from '@playwright/test';
import { openTask, sidebarTasks } from '../support/openTask';

// "Reporte de ventas" as an owner or operator drives it: open the task, choose the period and
// the filters, search, read the cards, the count and the list, open a sale and download the book.

export type SalesKpi = 'Ventas netas' | 'Costo' | 'Utilidad bruta' | 'Margen bruto' | 'Tickets generados' | 'Ticket promedio' | 'Unidades vendidas';
export type SalesReportFilter = 'Sucursal' | 'Tipo' | 'Lista de precios' | 'Operador';

export class SalesReportPage {
  readonly panel: Locator;
  readonly kpis: Locator;
  readonly list: Locator;
  readonly insights: Locator;
  readonly search: Locator;
  readonly count: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-reporte-ventas:not([hidden])');
    this.kpis = this.panel.getByTestId('sales-kpis');
    this.list = this.panel.getByTestId('sales-list-panel');
    this.insights = this.panel.getByTestId('sales-insights');
    this.search = this.panel.getByTestId('sales-report-search').getByRole('searchbox');
    this.count = this.panel.getByTestId('sales-report-count');
  }

  static navigation(page: Page): Locator {
    return sidebarTasks(page);
  }

  /** Opens the task from the sidebar and waits until the period's report has loaded. */
  static async open(page: Page): Promise<SalesReportPage> {
    await openTask(page, { entry: 'Reporte de ventas' });
    const report = new SalesReportPage(page);
    await expect(report.panel.getByRole('heading', { name: 'Reporte de ventas', exact: true })).toBeVisible();
    await report.waitUntilLoaded();
    return report;
  }

  async waitUntilLoaded(): Promise<void> {
    await expect(this.count).not.toHaveText('Consultando el período…');
  }

  kpi(label: SalesKpi): Locator {
    return this.kpis.locator(`[data-kpi="${label}"] strong`);
  }

  async expectKpis(expected: Partial<Record<SalesKpi, string>>): Promise<void> {
    for (const [label, value] of Object.entries(expected)) await expect(this.kpi(label as SalesKpi), label).toHaveText(value);
  }

  /** "Otras fechas" with both dates; "Desde" first when the period moves back. */
  async choosePeriod(from: string, to: string): Promise<void> {
    await this.panel.getByRole('group', { name: 'Periodo de ventas' }).getByRole('button', { name: 'Otras fechas' }).click();
    await this.panel.getByLabel('Desde', { exact: true }).fill(from);
    await this.panel.getByLabel('Hasta', { exact: true }).fill(to);
    await this.waitUntilLoaded();
  }

  async filter(label: SalesReportFilter, option: string): Promise<void> {
    // The label holds the select, so its name goes on with the option chosen.
    await this.panel.getByRole('combobox', { name: new RegExp(`^${label}`) }).selectOption({ label: option });
    await this.waitUntilLoaded();
  }

  /** The rows of the list as drawn, each as its cells' text. */
  rows(): Locator {
    return this.list.locator('tbody tr[aria-rowindex]');
  }

  /**
   * The first cell of every row drawn, scrolled to or not: the sale number or the credit note's.
   * Read as text content: a stacked row off screen is not laid out, so it has no inner text.
   */
  async documents(): Promise<string[]> {
    return this.list.locator('tbody tr[aria-rowindex] td:first-child strong, tbody tr[aria-rowindex] td:first-child button').allTextContents();
  }

  row(document: string): Locator {
    return this.rows().filter({ has: this.page.locator('td:first-child').getByText(document, { exact: true }) });
  }

  columnHeaders(): Locator {
    return this.list.getByRole('columnheader');
  }

  /** The number of rows the list holds, drawn or not. */
  async rowCount(): Promise<number> {
    return Number(await this.list.getByRole('table').getAttribute('aria-rowcount')) - 1;
  }

  async openSale(number: string): Promise<Locator> {
    await this.list.getByRole('button', { name: `Ver detalle de ${number}` }).click();
    const dialog = this.page.getByRole('dialog', { name: number });
    await expect(dialog).toBeVisible();
    return dialog;
  }

  downloadButton(): Locator {
    return this.panel.getByRole('button', { name: 'Descargar Excel' });
  }

  async download(): Promise<Download> {
    const [download] = await Promise.all([this.page.waitForEvent('download'), this.downloadButton().click()]);
    return download;
  }
}
