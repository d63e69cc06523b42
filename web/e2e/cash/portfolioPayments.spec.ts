import { join } from 'node:path';
import { keepPagesAsPrinted, printTicketToPdf, printToPdf } from '../support/printedPdf';
import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';
import { heldPortfolioPayments, PortfolioPage, type PaymentDialog } from './portfolioPage';
import { scratchFolder } from '../support/scratchFolder';

// The portfolio of the demo tenant against the stand-in: Lucía Restrepo owes R-000101 (80,000,
// overdue) and R-000102 (40,000, due in 5 days); Andrés Mejía owes R-000103 (60,000) and paid
// RC-000001 (25,000) early.

const folder = scratchFolder('tendral-portfolio-');

test.beforeEach(async ({ page, signedIn }) => {
  await standin.reset();
  await keepPagesAsPrinted(page);
  await signedIn(demoUser);
});

function compact(text: string): string {
  return text.replace(/\s+/g, ' ');
}

/** Lucía's 100,000 by transfer, spread over both her invoices. */
async function payLuciaOverAll(portfolio: PortfolioPage): Promise<PaymentDialog> {
  const dialog = await portfolio.collect('R-000101', 'Lucía Restrepo');
  await dialog.overAllInvoices();
  await dialog.fill({ amount: 100_000, method: 'Transferencia' });
  await expect(dialog.root.getByRole('region', { name: 'Así se aplicará el pago' })).toContainText('R-000101');
  return dialog;
}

test('the five figures read the seeded portfolio', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  await portfolio.expectFigures({
    'Por cobrar': ['$ 180.000', '2 clientes con crédito'],
    'Próximos 7 días': ['$ 40.000', 'Anticípate con un mensaje amable'],
    'Abonos recibidos': ['$ 25.000', '1 recibo de caja'],
    Puntualidad: ['100%', 'pagos recibidos en o antes de la fecha'],
    Vencido: ['$ 80.000', '1 cliente necesita atención'],
  });
  await expect(portfolio.row('R-000101')).toContainText('En mora · cobrar saldo vencido');
  await expect(portfolio.row('R-000102')).toContainText('Recordar con tiempo');
  await expect(portfolio.row('R-000103')).toContainText('Va por buen camino');
});

test('100,000 over all of Lucía\'s invoices ends in a receipt with 20,000 left and new figures', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  const dialog = await payLuciaOverAll(portfolio);
  await dialog.save().click();

  const receipt = portfolio.receipt();
  await expect(receipt.root.getByText('¡Pago registrado!')).toBeVisible();
  await expect(receipt.document).toHaveAccessibleName('Recibo de caja RC-000002');
  await expect(receipt.document).toContainText('Saldo restante$ 20.000');
  await expect(receipt.document.getByRole('row')).toHaveText([/Aplicado a/, /^R-000101.*\$\s80\.000$/, /^R-000102.*\$\s20\.000$/]);
  await expect(portfolio.panel.getByText('Cobro registrado. La cartera y la caja quedaron al día.')).toBeVisible();
  await receipt.close();

  await portfolio.expectFigures({
    'Por cobrar': ['$ 80.000', '2 clientes con crédito'],
    'Próximos 7 días': ['$ 20.000', 'Anticípate con un mensaje amable'],
    'Abonos recibidos': ['$ 125.000', '2 recibos de caja'],
    Puntualidad: [/^\d+%$/, 'pagos recibidos en o antes de la fecha'],
    Vencido: ['$ 0', '0 clientes necesitan atención'],
  });
  await expect(portfolio.row('R-000101')).toHaveCount(0);
  await expect(portfolio.historyButton('RC-000002')).toContainText('Quedan');

  const payments = await heldPortfolioPayments(demoTenantId);
  expect(payments.filter((payment) => payment.customerId === 'customer-lucia')).toEqual([
    expect.objectContaining({ receiptNumber: 'RC-000002', amountCop: 100_000, paymentMethodId: 'pm-transferencia' }),
  ]);
});

test('a payment whose answer is lost, pressed again, is recorded once', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  const dialog = await payLuciaOverAll(portfolio);
  await standin.inject({ path: '/v1/portfolio/payments', method: 'POST', drop: true });
  await dialog.save().click();
  await expect(dialog.error()).toBeVisible();
  await expect(dialog.save()).toBeEnabled();
  // The lost attempt reached the server: the payment is there before the retry.
  expect((await heldPortfolioPayments(demoTenantId)).filter((payment) => payment.customerId === 'customer-lucia')).toHaveLength(1);

  await dialog.save().click();
  await expect(portfolio.receipt().document).toContainText('Saldo restante$ 20.000');
  const posts = (await standin.requests()).filter((request) => request.method === 'POST' && request.path === '/v1/portfolio/payments');
  expect(posts).toHaveLength(2);
  const lucia = (await heldPortfolioPayments(demoTenantId)).filter((payment) => payment.customerId === 'customer-lucia');
  expect(lucia).toHaveLength(1);
  await portfolio.receipt().close();
  await expect(portfolio.figure('Abonos recibidos').value).toHaveText('$ 125.000');
});

test('a cash payment against one invoice while the register is closed asks to open it', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  const dialog = await portfolio.collect('R-000101', 'Lucía Restrepo');
  await dialog.fill({ method: 'Efectivo' });
  await dialog.save().click();
  await expect(dialog.error()).toHaveText('Abre la caja antes de registrar el abono.');
  await expect(dialog.root.getByLabel('¿Cuánto recibiste?')).toHaveValue('80000');
  await expect(dialog.save()).toBeEnabled();
  expect((await heldPortfolioPayments(demoTenantId)).filter((payment) => payment.customerId === 'customer-lucia')).toHaveLength(0);
});

test('an invoice payment that never reaches the service shows our sentence, not the browser\'s', async ({ page, context }) => {
  const portfolio = await PortfolioPage.open(page);
  const dialog = await portfolio.collect('R-000102', 'Lucía Restrepo');
  await dialog.fill({ method: 'Transferencia' });
  await context.setOffline(true);
  await dialog.save().click();
  await expect(dialog.error()).toHaveText('No pudimos registrar el abono. Revisa la conexión e intenta de nuevo.');
  await expect(dialog.root).not.toContainText('Failed to fetch');
  await context.setOffline(false);
  await dialog.save().click();
  await expect(portfolio.receipt().document).toContainText('R-000102');
});

// Each print is its own test: a page keeps the page rule of its last print (see keepPagesAsPrinted).
test('the receipt prints as one 80 mm page, the receipt alone', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  await (await payLuciaOverAll(portfolio)).save().click();
  const receipt = portfolio.receipt();
  await expect(receipt.document).toHaveAttribute('data-format', 'ticket');

  await receipt.root.getByRole('button', { name: 'Imprimir ticket' }).click();
  expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);
  const ticket = await printTicketToPdf(page, join(folder(), 'receipt-ticket.pdf'));
  expect(ticket.heightMm).toBeLessThan(290);
  const text = compact(ticket.text);
  for (const line of ['RECIBO DE CAJA', 'RC-000002', 'Lucía Restrepo', 'Abono recibido', '$ 100.000', 'Saldo restante', '$ 20.000']) {
    expect(text).toContain(line);
  }
  // Neither the screen lines of the dialog nor the page behind it reach the paper.
  for (const absent of ['¡Pago registrado!', 'Anular abono', 'Tu ruta de cobro', 'Imprimir ticket']) expect(text).not.toContain(absent);
});

test('the receipt prints as one letter page once "Carta" is chosen', async ({ page }) => {
  const portfolio = await PortfolioPage.open(page);
  await (await payLuciaOverAll(portfolio)).save().click();
  const receipt = portfolio.receipt();
  await receipt.root.getByRole('button', { name: 'Carta' }).click();
  await expect(receipt.document).toHaveAttribute('data-format', 'letter');
  await receipt.root.getByRole('button', { name: 'Imprimir carta' }).click();
  const letter = await printToPdf(page, join(folder(), 'receipt-letter.pdf'));
  expect(letter.pages).toBe(1);
  expect(letter.widthMm).toBeCloseTo(215.9, 1);
  expect(letter.heightMm).toBeCloseTo(279.4, 1);
  const text = compact(letter.text);
  for (const line of ['RECIBO DE CAJA', 'RC-000002', 'Aplicado a', 'R-000101', 'Saldo restante', '$ 20.000']) expect(text).toContain(line);
});
