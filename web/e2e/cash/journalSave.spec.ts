import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { CashPage } from './cashPage';

// A journal entry whose save reached the server but whose answer was lost is saved
// again with the same id, so the shift holds it once.

test('a journal save whose answer is lost, saved again, leaves one entry', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoOwner);
  let cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();

  cash = await CashPage.open(page);
  const journal = await cash.journal();
  await journal.getByLabel('Concepto').fill('Pago de transporte');
  await journal.getByLabel('Valor en efectivo').fill('5000');
  await standin.inject({ path: '/rest/v1/rpc/save_cash_turn_note', method: 'POST', drop: true });
  const save = journal.getByRole('button', { name: 'Guardar sin cerrar caja' });
  await save.click();
  await expect(journal.getByRole('alert')).toHaveText(
    'No se confirmó el guardado. Conservamos el texto: revisa tu conexión y reintenta. Si el turno ya cerró, consulta Dirección.',
  );
  await expect(journal.getByLabel('Concepto')).toHaveValue('Pago de transporte');
  // The lost save was applied: the entry is there before the retry.
  expect((await standin.tenant(demoTenantId)).cashJournal).toHaveLength(1);

  await save.click();
  await expect(journal.getByRole('status')).toHaveText('Guardado. Tu caja sigue abierta: sigue vendiendo con tranquilidad.');
  await expect(journal.getByRole('listitem')).toHaveCount(1);
  await expect(journal.getByText('1 guardada · Sin cerrar caja')).toBeVisible();
  await expect(journal.getByText('Entradas: $ 0 · Salidas: $ 5.000. Se incluyen una sola vez en el cierre.')).toBeVisible();

  const saves = (await standin.requests()).filter((request) => request.path === '/rest/v1/rpc/save_cash_turn_note');
  expect(saves).toHaveLength(2);
  const { cashJournal, cashShifts } = await standin.tenant(demoTenantId);
  const centro = cashShifts.find((shift) => shift.branchId === 'branch-centro' && shift.status === 'open');
  expect(cashJournal).toEqual([
    expect.objectContaining({ kind: 'cash_expense', concept: 'Pago de transporte', amount_cop: 5_000, voided_at: null, session_id: centro!.id }),
  ]);
});
