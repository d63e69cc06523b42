import type { Page } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, demoUser, standin } from '../support/standin';
import { CashPage } from './cashPage';
import { heldPortfolioPayments, PortfolioPage, VoidDialog } from './portfolioPage';

// Voiding a payment from its receipt: only whom the hosted service authorises sees "Anular abono";
// the debt comes back and the cash effect lands in today's shift, protected in its journal.

/** Opens today's shift of Sede Centro, the branch the payments go to. */
async function openCentroShift(page: Page): Promise<void> {
  const cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();
}

/** Lucía's 100,000 in cash over both her invoices; answers the page with the receipt open. */
async function payLuciaInCash(page: Page): Promise<PortfolioPage> {
  const portfolio = await PortfolioPage.open(page);
  const dialog = await portfolio.collect('R-000101', 'Lucía Restrepo');
  await dialog.overAllInvoices();
  await dialog.fill({ amount: 100_000, method: 'Efectivo' });
  await dialog.save().click();
  await expect(portfolio.receipt().document).toContainText('Saldo restante$ 20.000');
  return portfolio;
}

async function permissionAnswered(): Promise<void> {
  await expect
    .poll(async () => (await standin.requests()).some((request) => request.path === '/rest/v1/rpc/can_void_portfolio_payment_v1'))
    .toBe(true);
}

test('the owner voids a cash payment into today\'s shift: the debt comes back and the journal keeps the adjustment', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoOwner);
  await openCentroShift(page);
  const portfolio = await payLuciaInCash(page);
  const receipt = portfolio.receipt();
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 80.000');

  await receipt.voidButton().click();
  const voiding = new VoidDialog(page);
  await expect(voiding.root).toBeVisible();
  await expect(voiding.root).toContainText('Se restablecerá la deuda de R-000101, R-000102. La factura y sus productos no se anulan.');
  await expect(voiding.root.getByLabel('Motivo obligatorio')).toBeFocused();
  await voiding.fill({ reason: 'Registro duplicado por error' });
  // Today's only open shift of the branch is chosen for the operator.
  await expect(voiding.root.getByLabel('Turno de hoy para el ajuste')).not.toHaveValue('');
  await voiding.confirm().click();

  await expect(receipt.root.getByText('Abono ANULADO · historial conservado')).toBeVisible();
  await expect(receipt.document).toContainText('ABONO ANULADO · importe original');
  await expect(receipt.document).toContainText('Motivo: Registro duplicado por error');
  await expect(receipt.voidButton()).toHaveCount(0);
  await receipt.close();

  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 180.000');
  await expect(portfolio.figure('Vencido').value).toHaveText('$ 80.000');
  await expect(portfolio.historyButton('RC-000002')).toContainText('ANULADO');
  const [voided] = (await heldPortfolioPayments(demoTenantId)).filter((payment) => payment.customerId === 'customer-lucia');
  expect(voided).toMatchObject({ status: 'voided', amountCop: 100_000 });

  const { cashJournal, cashShifts } = await standin.tenant(demoTenantId);
  const centro = cashShifts.find((shift) => shift.branchId === 'branch-centro' && shift.status === 'open')!;
  expect(cashJournal).toEqual([expect.objectContaining({ session_id: centro.id, kind: 'cash_expense', amount_cop: 100_000, is_portfolio_void: true, voided_at: null })]);

  const cash = await CashPage.open(page);
  const journal = await cash.journal();
  const entry = journal.getByRole('listitem').filter({ hasText: '$ 100.000' });
  await expect(entry).toHaveCount(1);
  await expect(entry).toContainText('Salida');
  await expect(entry.getByRole('button', { name: 'Anular' })).toHaveCount(0);
});

test('an operator without the tenant\'s void switch never sees "Anular abono"', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoUser);
  const portfolio = await PortfolioPage.open(page);
  await portfolio.historyButton('RC-000001').click();
  const receipt = portfolio.receipt();
  await expect(receipt.document).toHaveAccessibleName('Recibo de caja RC-000001');
  await permissionAnswered();
  await expect(receipt.root.getByRole('alert')).toHaveCount(0);
  await expect(receipt.voidButton()).toHaveCount(0);
});

test('with the switch on, the same operator may void', async ({ page, signedIn }) => {
  await standin.reset({ operatorModules: { [demoTenantId]: { portfolioPaymentVoids: true } } });
  await signedIn(demoUser);
  const portfolio = await PortfolioPage.open(page);
  await portfolio.historyButton('RC-000001').click();
  await expect(portfolio.receipt().voidButton()).toBeVisible();
});
