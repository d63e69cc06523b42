import { expect, type Locator, type Page } from '@playwright/test';

export type SectionTitle =
  | 'Reglas de caja'
  | 'Presentación y datos de factura'
  | 'Ventas a crédito'
  | 'Productos repetidos'
  | 'Reglas de facturación'
  | 'Sucursales'
  | 'Bodegas'
  | 'Vendedores'
  | 'Medios de pago';

// "Configuración" as the owner drives it: open the task from the sidebar, open a
// section, read the page's message line, and work a catalogue card.
export class SettingsPage {
  readonly panel: Locator;
  /** The page's one message line, with its "Deshacer". */
  readonly message: Locator;

  constructor(readonly page: Page) {
    this.panel = page.locator('.workspace-panel-configuracion:not([hidden])');
    this.message = this.panel.locator('.settings-action-message');
  }

  /** Shows the task, from its tab when it has one, else from the sidebar, and waits until the sections show. */
  static async open(page: Page): Promise<SettingsPage> {
    const tab = page.getByRole('tab', { name: 'Configuración' });
    if ((await tab.count()) > 0) await tab.first().click();
    else await page.locator('.sidebar-foot').getByRole('button', { name: 'Configuración', exact: true }).click();
    const settings = new SettingsPage(page);
    await expect(settings.panel.locator('.settings-disclosure').first()).toBeVisible();
    return settings;
  }

  /** The loading card is gone: the reference data answered, or the load failed. */
  async waitUntilLoaded(): Promise<void> {
    await expect(this.panel.getByText('Cargando configuración…')).toHaveCount(0);
  }

  /** Shows another open task, then this one again: every activation reloads the page's data. */
  async leaveAndComeBack(otherTab: string): Promise<void> {
    await this.page.getByRole('tab', { name: otherTab }).click();
    await expect(this.panel).toHaveCount(0);
    await this.page.getByRole('tab', { name: 'Configuración' }).click();
    await expect(this.panel).toBeVisible();
  }

  section(title: SectionTitle): Locator {
    return this.panel.locator('details.settings-disclosure').filter({
      has: this.page.getByLabel(`Abrir o cerrar configuración: ${title}`, { exact: true }),
    });
  }

  /** The section's body, opened. */
  async openSection(title: SectionTitle): Promise<Locator> {
    const section = this.section(title);
    if ((await section.getAttribute('open')) === null) await section.locator('summary').click();
    await expect(section).toHaveAttribute('open', '');
    return section.locator('.settings-disclosure-body');
  }

  /** The badge on the right of a section's summary line. */
  badge(title: SectionTitle): Locator {
    return this.section(title).locator('summary');
  }

  /** A catalogue card, opened. */
  async catalogue(label: 'Sucursales' | 'Bodegas' | 'Vendedores' | 'Medios de pago'): Promise<CatalogueCard> {
    return new CatalogueCard(this.page, await this.openSection(label), label);
  }
}

export class CatalogueCard {
  readonly nameInput: Locator;
  readonly addButton: Locator;

  constructor(
    readonly page: Page,
    readonly body: Locator,
    readonly label: string,
  ) {
    this.nameInput = body.getByLabel(`Nuevo nombre para ${label}`, { exact: true });
    this.addButton = body.getByRole('button', { name: '+', exact: true });
  }

  option(name: string): Locator {
    return this.body.locator('li').filter({ hasText: name });
  }

  removeButton(name: string): Locator {
    return this.body.getByRole('button', { name: `Eliminar ${name}`, exact: true });
  }

  async add(name: string): Promise<void> {
    await this.nameInput.fill(name);
    await this.addButton.click();
  }

  /** Opens the removal of an option: its dialog at the first confirmation. */
  async startRemoval(name: string): Promise<Locator> {
    await this.removeButton(name).click();
    const dialog = this.page.getByRole('dialog', { name: `Quitar ${name}` });
    await expect(dialog).toBeVisible();
    await expect(dialog).toContainText('Confirmación 1 de 2');
    return dialog;
  }
}
