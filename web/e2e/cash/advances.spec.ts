import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { keepPagesAsPrinted, printTicketToPdf } from '../support/printedPdf';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, demoUser, standin } from '../support/standin';
import { AdvancesPage, heldAdvanceBalance, heldAdvanceEvents, pesos } from './advancesPage';
import { bogotaDay } from './bogotaDays';
import { CashPage } from './cashPage';
import { scratchFolder } from '../support/scratchFolder';
import { dateFieldText } from '../support/dateFieldText';

// Advances of Lucía Restrepo against the stand-in: money received in cash with the register
// open (receipt, journal, shift card), refused with it closed, given back by the owner, and a
// recording whose answer is lost.

const lucia = { id: 'customer-lucia', name: 'Lucía Restrepo', document: '1020304050' };
const recordPath = '/rest/v1/rpc/record_customer_advance_v1';

const folder = scratchFolder('tendral-advances-');

test.beforeEach(() => standin.reset());

function compact(text: string): string {
  return text.replace(/\s+/g, ' ');
}

/** The bodies the page posts to a procedure, in order. */
function procedureBodies(page: Page, path: string): Record<string, unknown>[] {
  const bodies: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === path) bodies.push(request.postDataJSON() as Record<string, unknown>);
  });
  return bodies;
}

const receivedOf = async (customerId: string) => (await heldAdvanceEvents(demoTenantId, customerId)).filter((event) => event.kind === 'received');

test('50,000 in cash with the register open: a one-page 80 mm receipt, a journal entry that cannot be voided, and the shift\'s card', async ({ page, signedIn }) => {
  await keepPagesAsPrinted(page);
  await signedIn(demoOwner);
  const cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();
  const shift = (await standin.tenant(demoTenantId)).cashShifts.find((held) => held.branchId === 'branch-centro' && held.status === 'open')!;

  const advances = await AdvancesPage.open(page);
  await advances.chooseCustomer(lucia.name);
  const before = await heldAdvanceBalance(demoTenantId, lucia.id);
  await expect(advances.balanceBox()).toContainText(pesos(before));
  await expect(advances.date()).toHaveValue(dateFieldText(bogotaDay()));
  await expect(advances.panel.getByLabel('Sucursal')).toHaveValue('branch-centro');
  // Own credit, the advance itself and the credit note are no real money.
  await expect(advances.method().locator('option')).toHaveText(['Efectivo', 'Transferencia', 'Tarjeta']);
  await expect(advances.method().locator('option:checked')).toHaveText('Efectivo');

  const earlier = new Set((await receivedOf(lucia.id)).map((event) => event.id));
  await advances.fill({ amount: 50_000 });
  // The entry screen's save key.
  await page.keyboard.press('F2');
  const receipt = advances.receipt();
  await expect(receipt).toBeVisible();
  const [recorded, ...more] = (await receivedOf(lucia.id)).filter((event) => !earlier.has(event.id));
  expect(more).toHaveLength(0);
  expect(recorded).toMatchObject({ payment_method_name: 'Efectivo', effective_on: bogotaDay(), cash_session_id: shift.id });
  for (const line of [recorded!.number!, `${lucia.name} · ${lucia.document}`, `${bogotaDay()} · Efectivo`, '$ 50.000', 'No es factura ni nota crédito.']) {
    await expect(receipt).toContainText(line);
  }
  await expect(advances.balanceBox()).toContainText(pesos(before + 50_000));
  await expect(advances.amount()).toHaveValue('');

  await advances.panel.getByRole('button', { name: 'Imprimir ticket' }).click();
  expect(await page.evaluate(() => (window as unknown as { printCalls: number }).printCalls)).toBe(1);
  const ticket = await printTicketToPdf(page, join(folder(), 'advance-receipt.pdf'));
  expect(ticket.heightMm).toBeLessThan(200);
  const text = compact(ticket.text).toLowerCase();
  for (const line of ['comprobante interno de anticipo', recorded!.number!, 'lucía restrepo', '$ 50.000', 'no es factura ni nota crédito.']) {
    expect(text).toContain(line.toLowerCase());
  }
  for (const absent of ['Registra el dinero recibido', 'Guardar anticipo', 'Disponible para próximas compras']) expect(text).not.toContain(absent.toLowerCase());

  // The register shows the advance in the shift's card and, as the server's entry, in the journal.
  await CashPage.open(page);
  const card = cash.panel.locator('details').filter({ hasText: 'Anticipos: recibido y utilizado' });
  await card.locator('summary').click();
  await expect(card.locator('summary')).toContainText('· $ 50.000 recibido');
  await expect(card).toContainText('Movimientos vinculados a este turno.');
  await expect(card).toContainText('Efectivo: recibido $ 50.000 · devuelto $ 0');
  const journal = await cash.journal();
  // The card comes before the journal.
  expect(await card.evaluate((node, other) => Boolean(node.compareDocumentPosition(other!) & Node.DOCUMENT_POSITION_FOLLOWING), await journal.elementHandle())).toBe(true);
  const entry = journal.getByRole('listitem').filter({ hasText: 'Entrada' }).filter({ hasText: '$ 50.000' });
  await expect(entry).toHaveCount(1);
  await entry.getByRole('button', { name: 'Anular' }).click();
  await journal.getByRole('button', { name: 'Sí, anular' }).click();
  await expect(journal.getByRole('alert')).toHaveText(
    'Este movimiento pertenece a un anticipo. Dirección debe devolver su saldo desde Anticipos; no se puede anular solo la entrada o salida de caja.',
  );
  const held = (await standin.tenant(demoTenantId)).cashJournal.filter((row) => row.session_id === shift.id && row.amount_cop === 50_000);
  expect(held).toEqual([expect.objectContaining({ kind: 'other_income', voided_at: null })]);
});

test('an operator with the register closed is asked to open it, keeps the form and has no refund', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const advances = await AdvancesPage.open(page);
  await expect(advances.panel).toContainText('Empieza buscando al cliente. No se generará ninguna venta al registrar el anticipo.');
  await advances.chooseCustomer(lucia.name);
  const received = (await receivedOf(lucia.id)).length;
  await advances.fill({ amount: 50_000, method: 'Efectivo' });
  await advances.saveButton().click();
  await expect(advances.alert()).toHaveText('Abre la caja de esta sucursal antes de recibir o devolver efectivo.');
  await expect(advances.amount()).toHaveValue('50000');
  await expect(advances.saveButton()).toBeEnabled();
  await expect(advances.refundSwitch()).toHaveCount(0);
  expect(await receivedOf(lucia.id)).toHaveLength(received);
});

test('the final consumer found by the search never becomes the advance\'s customer', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const advances = await AdvancesPage.open(page);
  await advances.chooseCustomer(lucia.name);
  const picker = advances.panel.getByRole('button', { name: `${lucia.name} · ${lucia.document}` });
  await picker.click();
  const dialog = page.getByRole('dialog', { name: 'Encuentra un cliente' });
  await dialog.getByPlaceholder('Nombre, cédula o NIT').fill('CONSUMIDÓR final');
  const searched = page.waitForResponse((response) => new URL(response.url()).pathname === '/v1/customers/search');
  await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
  await searched;
  const finalConsumer = dialog.getByRole('button', { name: /Consumidor final/i });
  if ((await finalConsumer.count()) > 0) {
    await finalConsumer.first().click();
    await expect(advances.alert()).toHaveText('Elige un cliente identificado; Consumidor final no puede tener anticipos.');
  } else {
    await page.keyboard.press('Escape');
  }
  await expect(dialog).toBeHidden();
  await expect(picker).toBeVisible();
  await expect(advances.balanceBox()).toBeVisible();
});

test('the owner gives part of the balance back by transfer, with its reference, never above the balance', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const advances = await AdvancesPage.open(page);
  await advances.chooseCustomer(lucia.name);
  await advances.fill({ amount: 40_000, method: 'Transferencia', reference: 'TRF-4410' });
  await advances.saveButton().click();
  await expect(advances.receipt()).toContainText('$ 40.000');
  const balance = await heldAdvanceBalance(demoTenantId, lucia.id);
  await expect(advances.balanceBox()).toContainText(pesos(balance));

  await advances.refundSwitch().click();
  await expect(advances.panel.getByRole('heading', { name: /Devolver saldo$/ })).toBeVisible();
  await expect(advances.refundSwitch()).toHaveText('Cancelar devolución');
  await expect(advances.date()).toBeDisabled();
  await expect(advances.amount()).toHaveAttribute('max', String(balance));
  await advances.fill({ amount: 15_000, method: 'Transferencia', refund: true });
  await advances.saveButton().click();
  await expect(advances.alert()).toHaveText('Escribe la referencia del pago o devolución por este medio.');
  await expect(advances.amount()).toHaveValue('15000');

  await advances.reference().fill('DEV-9001');
  await expect(advances.saveButton()).toHaveText('Confirmar devolución');
  await advances.saveButton().click();
  // A confirmed refund leaves refund mode.
  await expect(advances.refundSwitch()).toHaveText('Devolver saldo disponible');
  await expect(advances.saveButton()).toHaveText('Guardar anticipo');
  await expect(advances.panel.getByRole('heading', { name: /Registra el dinero recibido$/ })).toBeVisible();
  await expect(advances.balanceBox()).toContainText(pesos(balance - 15_000));
  const refunds = (await heldAdvanceEvents(demoTenantId, lucia.id)).filter((event) => event.kind === 'refunded' && event.reference === 'DEV-9001');
  expect(refunds).toEqual([expect.objectContaining({ amount_cop: 15_000, payment_method_name: 'Transferencia' })]);
});

test('a recording whose answer is lost is kept once: the same form retries with the same request id, another content is refused', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const bodies = procedureBodies(page, recordPath);
  const advances = await AdvancesPage.open(page);
  await advances.chooseCustomer(lucia.name);
  const received = (await receivedOf(lucia.id)).length;
  await advances.fill({ amount: 35_000, method: 'Transferencia', reference: 'TRF-7788' });

  await standin.inject({ path: recordPath, method: 'POST', drop: true });
  await advances.saveButton().click();
  await expect(advances.alert()).toHaveText('No pudimos guardar el anticipo. Comprueba los datos y reintenta.');
  await expect(advances.amount()).toHaveValue('35000');
  await expect(advances.reference()).toHaveValue('TRF-7788');
  // The lost attempt reached the server.
  expect(await receivedOf(lucia.id)).toHaveLength(received + 1);

  await advances.amount().fill('36000');
  await advances.saveButton().click();
  await expect(advances.alert()).toHaveText('Esta solicitud ya fue utilizada con otros datos. Revisa el historial.');

  await advances.amount().fill('35000');
  await advances.saveButton().click();
  await expect(advances.receipt()).toContainText('$ 35.000');
  const after = await receivedOf(lucia.id);
  expect(after).toHaveLength(received + 1);
  await expect(advances.receipt()).toContainText(after.at(-1)!.number!);
  expect(bodies).toHaveLength(3);
  expect(new Set(bodies.map((body) => body.p_request_id)).size).toBe(1);

  // After a success the next advance of the same content is a new one.
  await advances.fill({ amount: 35_000, reference: 'TRF-7788' });
  await advances.saveButton().click();
  await expect.poll(async () => (await receivedOf(lucia.id)).length).toBe(received + 2);
  expect(bodies).toHaveLength(4);
  expect(bodies[3]!.p_request_id).not.toBe(bodies[0]!.p_request_id);
});
