import { join } from 'node:path';
import { keepPagesAsPrinted, printTicketToPdf } from '../support/printedPdf';
import { SalePage } from '../support/salePage';
import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin, callStandin, standinPublishableKey } from '../support/standin';
import { CustomersRankingPage } from './customersRankingPage';
import { scratchFolder } from '../support/scratchFolder';

// "Mis clientes" of the demo tenant against the stand-in. The fixture's customers by value:
// Camilo Torres (6 purchases, 920,000, 3 days ago), Sofía Gómez, Lucía Restrepo (overdue),
// Andrés Mejía (owes 60,000, paid RC-000001), Beatriz Nieto and Julián Ortiz (2 purchases and
// 150,000 each: the name decides), Paula Vargas, Diego Cárdenas, Marta Salazar, Valentina Ríos
// (never bought), then "Consumidor final".

const folder = scratchFolder('tendral-customers-');

test.beforeEach(async ({ page }) => {
  await standin.reset();
  await keepPagesAsPrinted(page);
});

async function openRanking(page: Parameters<typeof SalePage.open>[0], signedIn: Parameters<typeof SalePage.open>[1]) {
  // The sale screen opens first and loads the commercial data the ranking then shares.
  await (await SalePage.open(page, signedIn, demoUser)).passGate();
  return CustomersRankingPage.open(page);
}

/** What another window of the same user writes straight to the hosted table. */
async function changeDocumentElsewhere(customerId: string, documentNumber: string): Promise<void> {
  const login = await callStandin('/auth/v1/token?grant_type=password', {
    method: 'POST',
    headers: { apikey: standinPublishableKey, 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  });
  const { access_token: token } = (await login.json()) as { access_token: string };
  const response = await callStandin(`/rest/v1/customers?tenant_id=eq.${demoTenantId}&id=eq.${customerId}`, {
    method: 'PATCH',
    headers: { apikey: standinPublishableKey, Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ document_number: documentNumber }),
  });
  expect(response.status).toBe(204);
}

async function heldCustomer(id: string): Promise<{ name: string; documentNumber: string }> {
  const { customers } = (await standin.tenant(demoTenantId)) as unknown as { customers: { id: string; name: string; documentNumber: string }[] };
  return customers.find((customer) => customer.id === id)!;
}

test('the fixture ranked by value with its actions and the four figures', async ({ page, signedIn }) => {
  const ranking = await openRanking(page, signedIn);
  expect(await ranking.names()).toEqual([
    'Camilo Torres',
    'Sofía Gómez',
    'Lucía Restrepo',
    'Andrés Mejía',
    'Beatriz Nieto',
    'Julián Ortiz',
    'Paula Vargas',
    'Diego Cárdenas',
    'Marta Salazar',
    'Valentina Ríos',
    'Consumidor final',
  ]);
  const rows: [string, string, string][] = [
    ['Camilo Torres', '#1', 'Cliente estrella: cuida esta relación'],
    ['Lucía Restrepo', '#3', 'En mora: cobrar el saldo vencido'],
    ['Andrés Mejía', '#4', 'Acompaña su pago antes de ofrecer más crédito'],
    ['Beatriz Nieto', '#5', 'Es buen momento para invitarlo a volver'],
    ['Valentina Ríos', '#10', 'Haz que su primera compra sea fácil'],
    ['Consumidor final', 'CF', 'Cliente genérico · ventas sin identificación'],
  ];
  for (const [name, badge, action] of rows) {
    await expect(ranking.row(name), name).toContainText(badge);
    await expect(ranking.row(name), name).toContainText(action);
  }
  await expect(ranking.row('Camilo Torres')).toContainText('6 compras · Puntaje 97/100');
  await expect(ranking.row('Valentina Ríos')).toContainText('0 compras · Puntaje 7/100');
  await expect(ranking.row('Paula Vargas')).toContainText('Sin teléfono');
  await expect(ranking.row('Consumidor final')).toContainText('Sin ranking');
  await expect(ranking.row('Consumidor final')).not.toContainText('Puntaje');
  await expect(ranking.row('Lucía Restrepo')).toHaveAttribute('data-overdue', 'true');
  await expect(ranking.row('Camilo Torres')).not.toHaveAttribute('data-overdue', 'true');

  await expect(ranking.figure('Cliente #1')).toContainText('Camilo Torres');
  await expect(ranking.figure('Cliente #1')).toContainText('$ 920.000');
  // 2,318,000 over the nine who bought.
  await expect(ranking.figure('Valor por cliente')).toContainText('$ 257.556');
  await expect(ranking.figure('Clientes que regresan')).toContainText('6');
  await expect(ranking.figure('Clientes que regresan')).toContainText('60% de tu base');
  // Beatriz (30 days), Julián, Paula and Diego.
  await expect(ranking.figure('Oportunidades de regreso')).toContainText('4');
  await expect(ranking.figure('Oportunidades de regreso')).toContainText('clientes para volver a contactar');
});

test('the search folds accents and case, and says when nothing matches', async ({ page, signedIn }) => {
  const ranking = await openRanking(page, signedIn);
  await ranking.search.fill('lucia');
  expect(await ranking.names()).toEqual(['Lucía Restrepo']);
  await ranking.search.fill('3109876543');
  expect(await ranking.names()).toEqual(['Andrés Mejía']);
  await ranking.search.fill('nadie así');
  await expect(ranking.rows()).toHaveCount(0);
  await expect(ranking.panel).toContainText('No encontramos clientes con esa búsqueda.');
});

test('a history shows its figures, and a receipt opened from it prints', async ({ page, signedIn }) => {
  const ranking = await openRanking(page, signedIn);
  const beatriz = await ranking.openHistory('Beatriz Nieto');
  await expect(beatriz.figure('Compras')).toHaveText('2');
  await expect(beatriz.figure('Valor para ranking')).toHaveText('$ 150.000');
  await expect(beatriz.figure('Compra promedio')).toHaveText('$ 75.000');
  await expect(beatriz.figure('Última compra')).toHaveText('Hace 30 días');
  await beatriz.root.getByRole('button', { name: 'Listo' }).click();
  await expect(beatriz.root).toHaveCount(0);

  const andres = await ranking.openHistory('Andrés Mejía');
  await andres.root.getByRole('button', { name: /RC-000001/ }).click();
  const receipt = page.getByRole('dialog', { name: /^Recibo de caja/ });
  await expect(receipt).toBeVisible();
  await receipt.getByRole('button', { name: 'Imprimir ticket' }).click();
  const ticket = await printTicketToPdf(page, join(folder(), 'history-receipt.pdf'));
  const text = ticket.text.replace(/\s+/g, ' ');
  for (const line of ['RECIBO DE CAJA', 'RC-000001', 'Andrés Mejía', '$ 25.000']) expect(text).toContain(line);
  expect(text).not.toContain('Historial para vender mejor');
});

test('a corrected name stays after the page reloads its data, and the sale screen finds it', async ({ page, signedIn }) => {
  const ranking = await openRanking(page, signedIn);
  const lucia = await ranking.openHistory('Lucía Restrepo');
  await lucia.edit({ name: 'Lucía Restrepo Arango', phone: '3001112233' });
  await lucia.save().click();
  const corrected = page.getByRole('dialog', { name: 'Lucía Restrepo Arango', exact: true });
  await expect(corrected).toBeVisible();
  await expect(corrected).toContainText('3001112233');
  expect(await heldCustomer('customer-lucia')).toMatchObject({ name: 'Lucía Restrepo Arango', documentNumber: '1020304050' });
  await corrected.getByRole('button', { name: 'Listo' }).click();

  // The save tells the page its data changed; what it loads again must be the corrected customer.
  await page.waitForLoadState('networkidle');
  await expect(ranking.row('Lucía Restrepo Arango')).toHaveCount(1);
  expect(await ranking.names()).not.toContain('Lucía Restrepo');

  await page.getByRole('tab', { name: /Nueva venta|Facturación/ }).first().click();
  await new SalePage(page).chooseCustomer('Lucía Restrepo Arango');
});

test('an edit of a customer another window changed meanwhile fails and keeps the form', async ({ page, signedIn }) => {
  const ranking = await openRanking(page, signedIn);
  const lucia = await ranking.openHistory('Lucía Restrepo');
  await lucia.edit({ name: 'Lucía R.' });
  await changeDocumentElsewhere('customer-lucia', '1020304099');
  await lucia.save().click();
  await expect(lucia.error()).toHaveText('No se pudo actualizar: el cliente cambió o no tienes permiso. Recarga e intenta de nuevo.');
  await expect(lucia.editForm.getByLabel('Nombre o razón social', { exact: true })).toHaveValue('Lucía R.');
  expect((await heldCustomer('customer-lucia')).name).toBe('Lucía Restrepo');
});

test('a document another customer has is refused and the form keeps its values', async ({ page, signedIn }) => {
  // The smallest window: the refusal lands below the fold of the form unless it is brought into view.
  await page.setViewportSize({ width: 1024, height: 700 });
  const ranking = await openRanking(page, signedIn);
  const lucia = await ranking.openHistory('Lucía Restrepo');
  await lucia.edit({ document: '80012345', city: 'Envigado' });
  await lucia.save().click();
  await expect(lucia.error()).toHaveText('Ya existe un cliente con esa cédula o NIT.');
  await expect(lucia.error()).toBeInViewport();
  await expect(lucia.editForm.getByLabel('Cédula o NIT', { exact: true })).toHaveValue('80012345');
  await expect(lucia.editForm.getByLabel('Ciudad', { exact: true })).toHaveValue('Envigado');
  expect(await heldCustomer('customer-lucia')).toMatchObject({ name: 'Lucía Restrepo', documentNumber: '1020304050' });
});
