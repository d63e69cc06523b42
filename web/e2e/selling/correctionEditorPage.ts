import { expect, type Locator, type Page } from '@playwright/test';

// The correction editor of one remittance and its last review ("Valida la corrección y sus
// pagos") as the owner drives them: add a product through the draft row, validate, choose the
// payments, give back the money of a replacement and save.
export class CorrectionEditorPage {
  readonly editor: Locator;
  readonly dialog: Locator;
  readonly replacement: Locator;

  constructor(
    readonly page: Page,
    panel: Locator,
    number: string,
  ) {
    this.editor = panel.getByRole('region', { name: `Editar remisión ${number}` });
    this.dialog = page.getByRole('dialog', { name: 'Valida la corrección y sus pagos' });
    this.replacement = this.dialog.getByRole('region', { name: 'Reemplazo autorizado' });
  }

  /** Searches the product, chooses it, types the quantity and adds it as a line. */
  async addProduct(name: string, quantity: string): Promise<void> {
    await this.editor.getByRole('textbox', { name: 'Busca o escanea el producto' }).fill(name);
    await this.editor.getByRole('button', { name: `Seleccionar ${name}` }).click();
    const amount = this.editor.getByLabel('Cantidad a agregar');
    await expect(amount).toBeFocused();
    await amount.fill(quantity);
    await this.editor.getByRole('button', { name: '+ Agregar' }).click();
  }

  /** A figure of the action bar: "Líneas", "Subtotal", "IVA", "Descuentos" or "Total". */
  figure(label: 'Líneas' | 'Subtotal' | 'IVA' | 'Descuentos' | 'Total'): Locator {
    return this.editor.locator('dt', { hasText: new RegExp(`^${label}$`) }).locator('xpath=following-sibling::dd[1]');
  }

  async validate(): Promise<void> {
    await this.editor.getByRole('button', { name: 'Validar corrección · F2' }).click();
    await expect(this.dialog).toBeVisible();
  }

  /** A figure of the payment block: "Nuevo total" or "Pagos". */
  paymentFigure(label: 'Nuevo total' | 'Pagos'): Locator {
    return this.dialog.locator('dt', { hasText: new RegExp(`^${label}$`) }).locator('xpath=following-sibling::dd[1]');
  }

  async writeNote(note: string): Promise<void> {
    await this.dialog.getByLabel('Nota interna obligatoria').fill(note);
  }

  /** Fills refund row N (from 1) of the replacement, adding the row when it is missing. */
  async refundRow(n: number, method: string, amount: number): Promise<void> {
    const methodField = this.replacement.getByLabel(`Medio de devolución ${n}`);
    if ((await methodField.count()) === 0) await this.replacement.getByRole('button', { name: 'Agregar otro medio' }).click();
    await methodField.selectOption({ label: method });
    await this.replacement.getByLabel(`Valor a devolver ${n}`).fill(String(amount));
  }

  async confirmReplacement(): Promise<void> {
    await this.replacement.getByRole('checkbox', { name: 'Confirmo el reemplazo y los pagos/devoluciones seleccionados; el cierre anterior se conserva.' }).check();
  }

  saveButton(): Locator {
    return this.dialog.getByRole('button', { name: /^(Guardar corrección · F2|Guardando…)$/ });
  }

  saveError(): Locator {
    return this.dialog.getByRole('alert');
  }
}
