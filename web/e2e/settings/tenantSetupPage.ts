import { expect, type Locator, type Page } from '@playwright/test';

// The tenant setup wizard at /setup as a newcomer drives it: the card of the
// current step, its footer, the side navigation and the fields of each screen.

// The wizard's storage keys (settings/setup/draft/setupStorage.ts).
export const setupKeys = {
  draft: 'tendral-pos-tenant-setup-staging-v1',
  step: 'tendral-pos-tenant-setup-step-staging-v1',
  completed: 'tendral-pos-tenant-setup-completed-staging-v1',
  schema: 'tendral-pos-tenant-setup-schema-staging-v1',
};

export interface SetupPerson {
  displayName: string;
  username: string;
  email: string;
  password: string;
}

export const marta: SetupPerson = { displayName: 'Marta Luna', username: 'Marta.Luna', email: 'marta@panaderialuna.co', password: 'marta-2468' };
export const cajaNorte: SetupPerson = { displayName: 'Caja Norte', username: 'Caja.Norte', email: 'caja.norte@panaderialuna.co', password: 'caja-1357' };

/** A draft as the wizard stores it after seven steps: passwords are never stored. */
export function storedDraft(people: SetupPerson[] = [marta, cajaNorte]) {
  return {
    users: people.map((person, index) => ({ id: `user-${index + 1}`, ...person, password: '', role: index === 0 ? 'direction' : 'operator' })),
    businessName: 'Panadería Luna',
    legalName: 'PANADERIA LUNA S.A.S.',
    taxpayerType: 'Persona jurídica',
    identificationType: 'NIT',
    nit: '901234567',
    verificationDigit: '7',
    department: 'Antioquia',
    city: 'Medellín',
    address: 'CL 10 20 30',
    businessEmail: 'hola@panaderialuna.co',
    phone: '3001234567',
    economicActivityCode: '1081',
    taxResponsibilities: '05 - Impuesto sobre la renta',
    branchName: 'Centro',
    warehouseName: 'Bodega Centro',
    sellerName: '',
    paymentMethods: ['Efectivo', 'Transferencia'],
    creditEnabled: false,
    creditTermDays: '30',
    cashRule: 'shift',
    initialCashBalance: '200000',
    printFormat: 'ticket',
    invoiceMessage: '¡Gracias por tu compra! Vuelve pronto.',
    website: '',
    socialMedia: '',
    electronicInvoice: 'later',
    contactName: '',
    contactEmail: '',
  };
}

export class TenantSetupPage {
  readonly card: Locator;
  readonly title: Locator;
  readonly footerText: Locator;
  readonly forward: Locator;
  readonly back: Locator;
  readonly nav: Locator;

  constructor(readonly page: Page) {
    this.card = page.locator('section[aria-labelledby="setup-step-title"]');
    this.title = page.locator('#setup-step-title');
    this.footerText = page.getByText(/^(Bien\. Este paso ya está listo\.|Completa los campos marcados para continuar\.)$/);
    this.forward = page.locator('footer').getByRole('button').last();
    this.back = page.getByRole('button', { name: '← Atrás' });
    this.nav = page.getByRole('navigation', { name: 'Pasos de configuración' });
  }

  static async open(page: Page, path = '/setup'): Promise<TenantSetupPage> {
    await page.goto(path);
    const wizard = new TenantSetupPage(page);
    await expect(wizard.title).toBeVisible();
    return wizard;
  }

  /** Writes a stored draft at a step index before the wizard is opened (from a page of the app's origin). */
  static async seed(page: Page, draft: unknown, stepIndex: number): Promise<void> {
    await page.evaluate(
      ({ keys, draft, stepIndex }) => {
        localStorage.setItem(keys.draft, JSON.stringify(draft));
        localStorage.setItem(keys.step, String(stepIndex));
        localStorage.setItem(keys.schema, '3');
        localStorage.removeItem(keys.completed);
      },
      { keys: setupKeys, draft, stepIndex },
    );
  }

  stored(key: keyof typeof setupKeys): Promise<string | null> {
    return this.page.evaluate((name) => localStorage.getItem(name), setupKeys[key]);
  }

  field(label: string, within: Locator = this.card): Locator {
    return within.getByLabel(label, { exact: true });
  }

  userCard(position: number): Locator {
    return this.card.getByRole('article', { name: position === 0 ? 'Usuario principal' : `Usuario ${position + 1}` });
  }

  async fillUser(position: number, person: SetupPerson, role?: 'Dirección' | 'Operador POS'): Promise<void> {
    const card = this.userCard(position);
    await this.field('Nombre *', card).fill(person.displayName);
    if (role) await this.field('Rol *', card).selectOption({ label: role });
    await this.field('Nombre de usuario *', card).fill(person.username);
    await this.field('Correo *', card).fill(person.email);
    await this.field('Contraseña *', card).fill(person.password);
  }

  async typePasswords(people: SetupPerson[]): Promise<void> {
    for (const [position, person] of people.entries()) await this.field('Contraseña *', this.userCard(position)).fill(person.password);
  }

  async expectStep(title: string): Promise<void> {
    await expect(this.title).toHaveText(title);
  }

  async next(title: string): Promise<void> {
    await expect(this.forward).toBeEnabled();
    await this.forward.click();
    await this.expectStep(title);
  }

  /** Chooses a step in the side navigation by its label ("Usuarios", "Revisión", …). */
  navStep(label: string): Locator {
    return this.nav.getByRole('button').filter({ hasText: label });
  }

  paymentTile(name: string): Locator {
    return this.card.getByRole('button', { name, exact: true });
  }

  choice(title: string): Locator {
    return this.card.getByRole('radio', { name: new RegExp(`^${title}`) });
  }

  reviewRow(title: string): Locator {
    return this.card.locator('li').filter({ hasText: title });
  }

  get createButton(): Locator {
    return this.card.getByRole('button', { name: /Crear mi POS y vender|Preparando tu POS…/ });
  }

  get createError(): Locator {
    return this.card.getByRole('alert');
  }

  /** From a stored draft at the review: types the passwords on step 1, then opens the creation step. */
  async reachCreationWithPasswords(people: SetupPerson[]): Promise<void> {
    await this.navStep('Usuarios').click();
    await this.expectStep('Crea los accesos de tu tenant');
    await this.typePasswords(people);
    await this.navStep('Revisión').click();
    await this.expectStep('Revisa tu Tendral POS');
    await this.forward.click();
    await expect(this.createButton).toBeVisible();
  }
}
