import { expect, type Locator, type Page } from '@playwright/test';
import { demoOwner, demoTenantId, standin, callStandin } from '../support/standin';
import { openPurchasingTask } from './purchasePage';

// The purchasing views after the purchase as an owner drives them: the
// payables board with its payment dialog and voucher, the payments report,
// the supplier returns, the purchases summary with the withholding
// declarations; and the owner's own calls that arrange what a test starts from.

/** What the stand-in holds of the payments to suppliers and the returns to them. */
export async function heldAfterPurchase(tenantId = demoTenantId) {
  return (await standin.tenant(tenantId)) as unknown as {
    payables: { purchaseNumber: string; supplierInvoiceNumber: string; originalCop: number; paidCop: number; balanceCop: number }[];
    supplierPayments: { number: string; valueCop: number; applications: { purchaseNumber: string; amountCop: number }[] }[];
    supplierReturns: { number: string; totalCop: number }[];
    purchases: { number: string; grossTotalCop: number; taxCop: number; totalWithholdingCop: number; lines: unknown[]; withholdings: { remittanceStatus: string }[] }[];
    products: { id: string; locationStock: Record<string, number> }[];
  };
}

/** A call of the demo owner to the remote API, as another device of the shop would make it. */
export async function ownerCall<T>(method: string, path: string, body?: unknown): Promise<T> {
  const login = await callStandin('/v1/auth/username-login', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ username: demoOwner.username, password: demoOwner.password }),
  });
  const { accessToken } = (await login.json()) as { accessToken: string };
  const answer = await callStandin(path, {
    method,
    headers: { Authorization: `Bearer ${accessToken}`, 'x-tenant-id': demoTenantId, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!answer.ok) throw new Error(`the stand-in refused ${method} ${path}: ${answer.status} ${await answer.text()}`);
  return (await answer.json()) as T;
}

/** Cash paid to suppliers leaves Sede Centro's open shift, which the fixture leaves closed. */
export async function openCentroShift(): Promise<void> {
  await ownerCall('POST', '/v1/cash-register/open', { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Caja 1', responsibleName: 'Ana Gómez' });
}

export function bogotaDay(daysFromToday = 0): string {
  const today = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(new Date());
  const day = new Date(`${today}T12:00:00Z`);
  day.setUTCDate(day.getUTCDate() + daysFromToday);
  return day.toISOString().slice(0, 10);
}

/** Every JSON body the page posts to the path, in order. */
export function postedBodies<T>(page: Page, path: string): T[] {
  const bodies: T[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === path) bodies.push(request.postDataJSON() as T);
  });
  return bodies;
}


/** A purchasing view opened from the sidebar, once its heading shows. */
async function openView(page: Page, taskId: string, label: string): Promise<Locator> {
  await openPurchasingTask(page, label);
  const panel = page.locator(`.workspace-panel-${taskId}:not([hidden])`);
  await expect(panel.getByRole('heading', { level: 1, name: label })).toBeVisible();
  return panel;
}

export class PaymentDialog {
  readonly root: Locator;
  readonly amount: Locator;
  readonly confirm: Locator;

  constructor(page: Page) {
    this.root = page.getByRole('dialog', { name: 'Paga fácil, sigue avanzando' });
    this.amount = this.root.getByRole('spinbutton', { name: 'Valor del pago' });
    this.confirm = this.root.getByRole('button', { name: /^(Confirmar pago de .+|Guardando pago…|Revisa el valor del pago)$/ });
  }

  preset(name: 'Todo el saldo' | 'La mitad' | 'Otro valor'): Locator {
    return this.root.getByRole('button', { name, exact: true });
  }

  failure(): Locator {
    return this.root.getByRole('alert');
  }
}

export class Voucher {
  readonly root: Locator;
  readonly document: Locator;

  constructor(page: Page, name: RegExp, documentClass: string) {
    this.root = page.getByRole('dialog', { name });
    this.document = this.root.locator(documentClass);
  }

  async print(): Promise<void> {
    await this.root.getByRole('button', { name: 'Imprimir ticket' }).click();
  }
}

export const paymentVoucher = (page: Page) => new Voucher(page, /^Comprobante de egreso CE-\d{4}$/, '.purchasing-payment-document');
export const returnVoucher = (page: Page) => new Voucher(page, /^Comprobante DEV-\d{4}$/, '.purchasing-return-document');

export class PayablesBoardPage {
  constructor(
    readonly page: Page,
    readonly panel: Locator,
  ) {}

  static async open(page: Page): Promise<PayablesBoardPage> {
    return new PayablesBoardPage(page, await openView(page, 'cuentas-pagar', 'Cuentas por pagar'));
  }

  card(supplierName: string, invoice: string): Locator {
    return this.panel.getByRole('article', { name: `${supplierName} · ${invoice}` });
  }

  async pay(supplierName: string, invoice: string): Promise<PaymentDialog> {
    await this.card(supplierName, invoice).getByRole('button', { name: 'Pagar' }).click();
    const dialog = new PaymentDialog(this.page);
    await expect(dialog.root).toBeVisible();
    return dialog;
  }

  banner(): Locator {
    return this.panel.getByRole('status').filter({ hasText: '¡Pago registrado!' });
  }
}

export class PaymentsReportPage {
  readonly filters: Locator;
  readonly table: Locator;
  readonly figures: Locator;

  constructor(
    readonly page: Page,
    readonly panel: Locator,
  ) {
    this.filters = panel.getByRole('group', { name: 'Filtros del reporte de pagos' });
    this.table = panel.getByRole('table', { name: 'Pagos a proveedores del periodo' });
    // In their order: total paid, total withheld, count.
    this.figures = panel.getByLabel('Totales de pagos').getByRole('definition');
  }

  static async open(page: Page): Promise<PaymentsReportPage> {
    return new PaymentsReportPage(page, await openView(page, 'pagos-proveedores', 'Pagos a proveedores'));
  }

}

export class SupplierReturnsPage {
  readonly supplier: Locator;
  readonly purchase: Locator;
  readonly reason: Locator;
  readonly submit: Locator;

  constructor(
    readonly page: Page,
    readonly panel: Locator,
  ) {
    this.supplier = panel.getByRole('combobox', { name: 'Proveedor' });
    this.purchase = panel.getByRole('combobox', { name: 'Compra original' });
    this.reason = panel.getByRole('combobox', { name: 'Motivo' });
    this.submit = panel.getByRole('button', { name: /^(Registrar devolución y generar comprobante|Guardando devolución…)$/ });
  }

  static async open(page: Page): Promise<SupplierReturnsPage> {
    return new SupplierReturnsPage(page, await openView(page, 'devoluciones-proveedor', 'Devoluciones a proveedor'));
  }

  quantity(productName: string): Locator {
    return this.panel.getByRole('spinbutton', { name: `Devolver ${productName}` });
  }
}

export class SupplierPerformancePage {
  constructor(
    readonly page: Page,
    readonly panel: Locator,
  ) {}

  static async open(page: Page): Promise<SupplierPerformancePage> {
    return new SupplierPerformancePage(page, await openView(page, 'desempeno-proveedores', 'Desempeño de proveedores'));
  }

  cards(): Locator {
    return this.panel.getByRole('listitem');
  }
}

export class PurchasesSummaryPage {
  readonly from: Locator;
  readonly to: Locator;
  readonly table: Locator;
  readonly figures: Locator;

  constructor(
    readonly page: Page,
    readonly panel: Locator,
  ) {
    this.from = panel.getByLabel('Desde');
    this.to = panel.getByLabel('Hasta');
    this.table = panel.getByRole('table', { name: 'Compras del periodo' });
    // In their order: total bought, VAT, withholdings, count.
    this.figures = panel.getByLabel('Totales del periodo').getByRole('definition');
  }

  static async open(page: Page): Promise<PurchasesSummaryPage> {
    return new PurchasesSummaryPage(page, await openView(page, 'resumen-compras', 'Resumen de compras'));
  }

  /** The declarations of one purchase's withholdings, opened. */
  async review(purchaseNumber: string): Promise<Locator> {
    const review = this.panel.locator('details').filter({ has: this.page.getByText(`Revisar retenciones · ${purchaseNumber}`, { exact: true }) });
    await review.getByText(`Revisar retenciones · ${purchaseNumber}`, { exact: true }).click();
    return review;
  }
}
