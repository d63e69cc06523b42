import type { Page } from '@playwright/test';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { controlTextFits, shopScreens } from '../support/shopScreens';
import { demoOwner, demoTenantId, demoUser, standin } from '../support/standin';
import { CashPage } from './cashPage';
import { heldCash } from './heldCash';

// One whole shift of "Sede Centro" online: the owner opens it with its 200,000, sells 50,000 in
// cash from the sale screen, records a 5,000 expense in the journal and a 2,000 income in the
// closing, counts 247,000 and hands 200,000 to the next shift, depositing the rest.
test.beforeEach(() => standin.reset());

const queso = '7700000000024';

function closeBodies(page: Page): Record<string, unknown>[] {
  const bodies: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/v1/cash-register/close')) bodies.push(request.postDataJSON() as Record<string, unknown>);
  });
  return bodies;
}

test('a whole online shift closes with the figures the stand-in holds', async ({ page, signedIn }) => {
  // The sale screen's cash gate leads to the register.
  const sale = await SalePage.open(page, signedIn, demoOwner);
  await sale.gate.getByRole('button', { name: 'Abrir y contar caja' }).click();
  const cash = new CashPage(page);
  await expect(cash.badge()).toHaveText('Caja sin abrir');
  await expect(cash.panel.locator('[data-state="authorized"]')).toContainText('$ 200.000');
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await expect(cash.panel.getByRole('spinbutton', { name: 'Cantidad de billetes de $50 mil' })).toHaveValue('4');
  await expect(cash.panel.locator('[data-matched="true"]')).toContainText('Base lista para empezar');
  await cash.openShift('Ana Gómez');

  // The opening moves the workspace to the sale screen, where the register is open today.
  await expect(sale.search).toBeVisible();
  await sale.scan(queso);
  await sale.quantityOf('Queso campesino (kg)').fill('10');
  await sale.openValidation();
  await sale.saveButton().click();
  await expect(sale.documentPreview()).toBeVisible();
  await sale.documentPreview().getByRole('button', { name: 'Cerrar documento' }).click();

  // Back to the register's tab, still open behind the sale screen.
  await CashPage.open(page);
  await expect(cash.badge()).toHaveText('Caja abierta');
  await expect(cash.panel.getByText('Ana Gómez · Sede Centro · Turno 1 · 1 venta')).toBeVisible();
  const journal = await cash.journal();
  await journal.getByLabel('Concepto').fill('Pago de transporte');
  await journal.getByLabel('Valor en efectivo').fill('5000');
  await journal.getByRole('button', { name: 'Guardar sin cerrar caja' }).click();
  await expect(journal.getByRole('status')).toHaveText('Guardado. Tu caja sigue abierta: sigue vendiendo con tranquilidad.');

  await expect(cash.heading('Cuenta el efectivo real')).toBeVisible();
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.countTotal('billetes', '$20 mil', 40_000);
  await cash.countTotal('billetes', '$5 mil', 5_000);
  await cash.countTotal('billetes', '$2 mil', 2_000);
  await expect(cash.panel.getByRole('region', { name: 'Efectivo contado' })).toContainText('$ 247.000');
  await cash.continue();

  const registered = cash.panel.getByRole('region', { name: 'Lo que registró el POS' });
  await expect(registered.getByText('Ventas en efectivo (1)').locator('..')).toContainText('$ 50.000');
  await expect(registered.getByText('Base de apertura').locator('..')).toContainText('$ 200.000');
  await cash.panel.getByText('Ver ventas de este turno (1)').click();
  await expect(cash.panel.locator('details').filter({ hasText: 'Ver ventas de este turno' })).toContainText('$ 50.000');
  const income = cash.panel.getByRole('region', { name: 'Otros ingresos en efectivo' });
  await income.getByLabel('Concepto de Otros ingresos en efectivo').fill('Venta de cartón');
  await income.getByLabel('Valor de Otros ingresos en efectivo').fill('2000');
  await income.getByRole('button', { name: '+ Agregar' }).click();
  await expect(income.getByRole('listitem')).toHaveText(['Venta de cartón+ $ 2.000×']);
  await cash.continue();

  // 200,000 opening + 50,000 cash sale + 2,000 income − 5,000 journal expense.
  await expect(cash.panel.locator('[data-matched="true"]')).toContainText('¡Todo cuadra!');
  await expect(cash.panel.locator('[data-matched="true"]')).toContainText('$ 247.000');
  await cash.panel.getByLabel('Base que entregas al siguiente turno').fill('200000');
  await expect(cash.panel.getByText('Dinero que sale de esta caja').locator('..')).toContainText('$ 47.000');
  await cash.panel.getByRole('radio', { name: 'Depósito bancario' }).check();
  const bodies = closeBodies(page);
  await cash.panel.getByRole('button', { name: 'Cerrar caja · F2' }).click();
  const dialog = page.getByRole('dialog', { name: 'Cerrar caja de Sede Centro' });
  await expect(dialog).toContainText('Efectivo esperado$ 247.000');
  await expect(dialog).toContainText('Diferencia$ 0');
  await expect(dialog).toContainText('Dinero que sale de caja$ 47.000');
  await expect(dialog).toContainText('Destino: Depósito bancario');
  await dialog.getByRole('button', { name: 'Sí, cerrar caja' }).click();

  await expect(cash.heading('¡Caja cerrada y día bajo control!')).toBeVisible();
  await expect(cash.panel.getByRole('status').filter({ hasText: 'Caja cerrada. Gran trabajo' })).toBeVisible();
  await expect(cash.badge()).toHaveText('Caja cerrada');
  expect(bodies).toEqual([
    {
      sessionId: expect.any(String),
      counts: { '100000': 0, '50000': 4, '20000': 2, '10000': 0, '5000': 1, '2000': 1, '1000': 0, 'coin-1000': 0, '500': 0, '200': 0, '100': 0, '50': 0 },
      otherIncome: [{ concept: 'Venta de cartón', amountCop: 2_000 }],
      cashExpenses: [],
      safeguardedCashCop: 0,
      baseForNextDayCop: 200_000,
      bankDepositEnabled: true,
      justification: '',
    },
  ]);

  const closed = (await heldCash(demoTenantId)).cashShifts.filter((shift) => shift.branchId === 'branch-centro').at(-1)!;
  expect(closed).toMatchObject({ status: 'closed', countedCashCop: 247_000, expectedCashCop: 247_000, closingDifferenceCop: 0, baseForNextDayCop: 200_000, bankDepositEnabled: true });
  const money = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 0 });
  const tiles: [string, string][] = [
    ['Efectivo contado', `$ ${money.format(closed.countedCashCop)}`],
    ['Efectivo esperado', `$ ${money.format(closed.expectedCashCop)}`],
    ['Diferencia', '$ 0'],
    ['Base de mañana', `$ ${money.format(closed.baseForNextDayCop)}`],
    ['Retiro para banco', `$ ${money.format(closed.bankDepositCop)}`],
    ['Venta neta', `$ ${money.format(closed.sales.totalSalesCop)}`],
  ];
  for (const [title, value] of tiles) await expect(cash.tile(title)).toContainText(value);

  // The next shift starts from the base the closing handed over.
  await cash.panel.getByRole('button', { name: 'Abrir un nuevo turno de caja' }).click();
  await expect(cash.heading('Conteo de apertura')).toBeVisible();
  await expect(cash.panel.getByText('Saldo anterior').locator('..')).toContainText('$ 200.000');
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} every coin count shows three digits whole`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoUser);
    const cash = await CashPage.open(page);
    for (const coin of ['$1 mil', '$500', '$200', '$100', '$50']) {
      const count = cash.panel.getByRole('spinbutton', { name: `Cantidad de monedas de ${coin}`, exact: true });
      await count.fill('120');
      expect(await controlTextFits(count), coin).toBe(true);
    }
  });
}
