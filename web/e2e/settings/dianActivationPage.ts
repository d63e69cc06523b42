import { expect, type Locator, type Page } from '@playwright/test';
import { SettingsPage } from './settingsPage';

// "Activación DIAN" of the settings page as the owner walks it: the card, its
// stepper, the fields of each step by their labels, the resolution documents
// and the numbering panel.

export interface CopiedTestNumbering {
  softwareId: string;
  testSetId: string;
  prefix: string;
  authorizationNumber: string;
  rangeFrom: string;
  rangeTo: string;
  validFrom: string;
  validUntil: string;
}

export class DianActivationCard {
  readonly card: Locator;
  readonly error: Locator;
  readonly notice: Locator;
  readonly stepper: Locator;

  constructor(
    readonly page: Page,
    readonly settings: SettingsPage,
  ) {
    this.card = settings.panel.locator('.dian-activation-card');
    this.error = this.card.getByRole('alert');
    // The card's own notice line; the progress line of step 4 is a status too.
    this.notice = this.card.getByRole('status').filter({ hasNotText: /^Progreso:/ });
    this.stepper = this.card.getByRole('list', { name: 'Pasos para activar DIAN' });
  }

  /** Opens the settings task and its section "Activación DIAN", waiting until the card has read the configuration. */
  static async open(page: Page): Promise<DianActivationCard> {
    const settings = await SettingsPage.open(page);
    await settings.openSection('Activación DIAN');
    const card = new DianActivationCard(page, settings);
    await card.waitUntilLoaded();
    return card;
  }

  async waitUntilLoaded(): Promise<void> {
    await expect(this.card).toBeVisible();
    await expect(this.card.getByText('Cargando activación…')).toHaveCount(0);
  }

  /** The step shown now, from its kicker "Paso N de 5"; the fifth is the numbering panel itself. */
  async expectStep(step: number): Promise<void> {
    if (step === 5) await expect(this.numbering()).toBeVisible();
    else await expect(this.card.getByText(`Paso ${step} de 5`, { exact: true })).toBeVisible();
  }

  async goToStep(step: number, label: string): Promise<void> {
    await this.stepper.getByRole('button', { name: new RegExp(`${step}\\s*${label}`) }).click();
    await this.expectStep(step);
  }

  field(label: string): Locator {
    return this.card.getByLabel(label, { exact: true });
  }

  button(name: string): Locator {
    return this.card.getByRole('button', { name, exact: true });
  }

  async confirmPortalAccess(): Promise<void> {
    await this.card.getByRole('checkbox', { name: 'Confirmo que puedo entrar a DIAN con la empresa correcta.' }).check();
    await this.button('Guardar y ver instrucciones DIAN').click();
    await this.expectStep(2);
  }

  async copyTestNumbering(copied: CopiedTestNumbering): Promise<void> {
    await this.field('Software ID').fill(copied.softwareId);
    await this.field('TestSet ID').fill(copied.testSetId);
    await this.field('Prefijo de pruebas').fill(copied.prefix);
    await this.field('Número de resolución de prueba').fill(copied.authorizationNumber);
    await this.field('Rango desde').fill(copied.rangeFrom);
    await this.field('Rango hasta').fill(copied.rangeTo);
    await this.field('Vigente desde').fill(copied.validFrom);
    await this.field('Vigente hasta').fill(copied.validUntil);
    await this.card.getByRole('checkbox', { name: 'Verifiqué la empresa y Tendral POS aparece asociado como “Software propio”.' }).check();
    await this.button('Guardar datos copiados de DIAN').click();
    await this.expectStep(3);
  }

  async storeProtectedData(values: { pin: string; technicalKey: string; certificate: string; certificatePassword: string; cityCode: string }): Promise<void> {
    await this.field('PIN del software (máximo 5 caracteres)').fill(values.pin);
    await this.field('Llave técnica').fill(values.technicalKey);
    await this.field('Código DIAN/DANE del municipio').fill(values.cityCode);
    await this.field('Certificado de firma (no es la resolución)').setInputFiles(values.certificate);
    await this.field('Contraseña del certificado').fill(values.certificatePassword);
    await this.button('Guardar datos protegidos').click();
    await this.expectStep(4);
  }

  async validate(): Promise<void> {
    await this.button('Validar certificado y configuración').click();
    await expect(this.button('Validar certificado y configuración')).toBeEnabled();
  }

  progress(): Locator {
    return this.card.getByRole('status').filter({ hasText: /^Progreso:/ });
  }

  /** The resolution documents of step 3. */
  documents(): ResolutionDocuments {
    return new ResolutionDocuments(this.card.locator('.dian-resolution-manager'));
  }

  /** The numbering panel of step 5. */
  numbering(): Locator {
    return this.card.getByRole('region', { name: '¿Con qué número empieza la primera factura?' });
  }
}

export class ResolutionDocuments {
  readonly chooser: Locator;
  readonly message: Locator;
  readonly list: Locator;

  constructor(readonly manager: Locator) {
    this.chooser = manager.locator('.dian-resolution-dropzone input[type="file"]');
    this.message = manager.getByRole('status').or(manager.getByRole('alert'));
    this.list = manager.getByRole('list', { name: 'Resoluciones guardadas' });
  }

  async upload(file: { name: string; mimeType: string; buffer: Buffer }): Promise<void> {
    await this.chooser.setInputFiles(file);
  }

  entry(fileName: string): Locator {
    return this.list.getByRole('listitem').filter({ hasText: fileName });
  }
}
