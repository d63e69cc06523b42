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
  | 'Medios de pago'
  | 'Permisos'
  | 'Accesos de operadores'
  | 'Activación DIAN';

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

  /** "Permisos", opened. */
  async permissions(): Promise<PermissionsCard> {
    return new PermissionsCard(await this.openSection('Permisos'));
  }

  /** "Accesos de operadores", opened. */
  async operatorAccess(): Promise<OperatorAccessSection> {
    return new OperatorAccessSection(await this.openSection('Accesos de operadores'));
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

// The module switches, the report switches and the branch assignment.
export class PermissionsCard {
  constructor(readonly body: Locator) {}

  /** A module or report switch, by its label. */
  switch(label: string): Locator {
    return this.body.getByRole('switch', { name: label, exact: true });
  }

  /** The checkbox of one operator and one branch in the branch assignment. */
  branch(operator: string, branch: string): Locator {
    return this.body.getByRole('group', { name: operator, exact: true }).getByRole('checkbox', { name: branch, exact: true });
  }

  async saveModules(): Promise<void> {
    await this.body.getByRole('button', { name: 'Guardar módulos del equipo' }).click();
    await expect(this.body.getByText('Módulos del equipo guardados. Dirección conserva acceso completo.')).toBeVisible();
  }

  async savePermissions(): Promise<void> {
    await this.body.getByRole('button', { name: 'Guardar permisos' }).click();
    await expect(this.body.getByText('¡Listo! Tu equipo tiene la información que necesita para vender.')).toBeVisible();
  }
}

type AccessTile = 'Operadores activos' | 'Con correo de recuperación' | 'Alias por migrar';

export interface NewOperator {
  displayName: string;
  username: string;
  email: string;
  password: string;
}

// The operator list, its summary tiles, and the create and manage panels.
export class OperatorAccessSection {
  /** The section's message line. */
  readonly message: Locator;

  constructor(readonly body: Locator) {
    this.message = body.locator('.operator-access-message');
  }

  row(displayName: string): Locator {
    return this.body.getByRole('listitem').filter({ hasText: displayName });
  }

  tile(label: AccessTile): Locator {
    return this.body.getByRole('group', { name: 'Resumen de accesos' }).locator(':scope > *').filter({ hasText: label });
  }

  /** A summary tile shows this count beside its label, and no other number. */
  async expectTile(label: AccessTile, count: number): Promise<void> {
    await expect(this.tile(label)).toHaveText(new RegExp(`^\\D*${count}\\D*$`));
  }

  /** The colour the tile's number is drawn in. */
  async tileNumberColor(label: AccessTile): Promise<string> {
    return this.tile(label).getByText(/^\d+$/).evaluate((number) => getComputedStyle(number).color);
  }

  field(label: string): Locator {
    return this.body.getByLabel(label, { exact: true });
  }

  /** Opens the create panel, fills it (the confirmation repeats the password) and submits it. */
  async create(operator: NewOperator): Promise<void> {
    await this.body.getByRole('button', { name: '+ Crear operador' }).click();
    await this.field('Nombre del operador').fill(operator.displayName);
    await this.field('Nombre de usuario').fill(operator.username);
    await this.field('Correo del operador').fill(operator.email);
    await this.field('Clave inicial').fill(operator.password);
    await this.field('Confirmar clave').fill(operator.password);
    await this.body.getByRole('button', { name: 'Crear acceso' }).click();
  }

  /** Opens the manage panel of an operator. */
  async manage(displayName: string): Promise<void> {
    await this.row(displayName).getByRole('button', { name: 'Administrar acceso' }).click();
    await expect(this.body.getByRole('heading', { name: displayName, exact: true })).toBeVisible();
  }

  async saveIdentity(displayName: string, email: string): Promise<void> {
    await this.field('Nombre del operador').fill(displayName);
    await this.field('Correo del operador').fill(email);
    await this.body.getByRole('button', { name: 'Guardar nombre y correo' }).click();
  }

  async replacePassword(password: string): Promise<void> {
    await this.field('Nueva clave').fill(password);
    await this.field('Confirmar nueva clave').fill(password);
    await this.body.getByRole('button', { name: 'Confirmar nueva clave' }).click();
  }
}
