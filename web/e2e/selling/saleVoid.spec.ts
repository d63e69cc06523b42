import type { Locator } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { CorrectionsPage, heldCorrections, recordedBodies } from './correctionsPage';

// The internal void and the documents that offer no change, on the real page against the stand-in.

test.beforeEach(() => standin.reset());

/** How a control is painted: its fill and its text colour. */
const lookOf = (control: Locator) => control.evaluate((element) => ({ fill: getComputedStyle(element).backgroundColor, text: getComputedStyle(element).color }));

test('a void whose answer is lost is retried with the very same body and recorded once', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const corrections = await CorrectionsPage.open(page);
  await corrections.openNumber('REM-000111');
  await corrections.chooseVoid();
  await expect(corrections.voidPanel.getByText('Dinero a devolver: $ 70.000. La deuda pendiente no se devuelve como dinero.').first()).toBeVisible();
  await corrections.refundRow(1, 'Efectivo', 50_000);
  await corrections.refundRow(2, 'Transferencia', 20_000);
  await expect(corrections.voidPanel.getByText('Devolución seleccionada: $ 70.000 · Debe coincidir con $ 70.000.')).toBeVisible();
  await corrections.confirmVoidNote('El cliente devolvió toda la compra');

  const voidPath = '/v1/sales/sale-rem-000111/internal-void';
  const bodies = await recordedBodies(page, voidPath);
  await standin.inject({ path: voidPath, method: 'POST', drop: true });
  await corrections.voidButton().click();
  await expect(corrections.error).not.toBeEmpty();
  await expect(corrections.voidButton()).toHaveText('Reintentar anulación');
  await expect(corrections.voidPanel.getByText(/^Los datos quedan protegidos para reintentar exactamente la misma anulación/)).toBeVisible();
  await expect(corrections.voidPanel.getByLabel('Nota interna obligatoria')).toBeDisabled();
  await expect(corrections.voidPanel.getByLabel('Valor a devolver 1')).toBeDisabled();
  // The locked buttons are drawn as the locked fields beside them, not as buttons that work.
  const lockedField = await lookOf(corrections.voidPanel.getByLabel('Valor a devolver 1'));
  for (const button of [corrections.voidPanel.getByRole('button', { name: 'Quitar devolución 1' }), corrections.voidPanel.getByRole('button', { name: 'Agregar otro medio' })]) {
    await expect(button).toBeDisabled();
    await expect.poll(() => lookOf(button)).toEqual(lockedField);
  }

  await corrections.voidButton().click();
  await expect(corrections.panel.getByText('REM-000111 ANULADA. El original y el historial se conservan.')).toBeVisible();
  await expect(corrections.voidStatus()).toHaveText('ANULADA');
  const record = corrections.panel.getByRole('region', { name: 'Factura anulada' });
  await expect(record.getByText('El cliente devolvió toda la compra')).toBeVisible();
  await expect(record.getByText('Devolución: Efectivo · $ 50.000')).toBeVisible();
  await expect(record.getByText('Devolución: Transferencia · $ 20.000')).toBeVisible();
  await expect(corrections.panel.getByRole('group', { name: 'Acción sobre factura' })).toHaveCount(0);

  expect(bodies).toHaveLength(2);
  expect(bodies[1]).toBe(bodies[0]);
  expect(JSON.parse(bodies[0]!)).toMatchObject({ expectedTotalCop: 70_000, internalNote: 'El cliente devolvió toda la compra', cancellationConfirmed: true });
  const held = await heldCorrections(demoTenantId);
  expect(held.saleCancellations.filter((entry) => entry.saleId === 'sale-rem-000111')).toHaveLength(1);
  expect(held.saleOf('sale-rem-000111')?.status).toBe('cancelled');
});

test('an electronic invoice explains its credit-note procedure under either action', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const corrections = await CorrectionsPage.open(page);
  await corrections.openNumber('FE-000045');
  const explanation = corrections.panel.getByRole('region', { name: 'Factura electrónica sin edición directa' });
  for (const action of ['Modificar', 'Anular factura'] as const) {
    await corrections.actionButton(action).click();
    await expect(corrections.actionButton(action)).toHaveAttribute('aria-pressed', 'true');
    await expect(explanation.getByRole('heading', { name: 'FE-000045 · Factura electrónica' })).toBeVisible();
    await expect(corrections.voidPanel).toHaveCount(0);
  }
  await explanation.getByRole('button', { name: 'Ir al procedimiento de nota crédito' }).click();
  await expect(page.getByRole('tab', { name: 'Devoluciones', exact: true })).toHaveAttribute('aria-selected', 'true');
});

test('a protected remittance shows its reason under "Modificar" and the void under "Anular factura"', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const corrections = await CorrectionsPage.open(page);
  await corrections.openNumber('REM-000112');
  const reason = corrections.panel.getByRole('region', { name: 'Corrección protegida' });
  await expect(reason.getByRole('heading', { name: 'Conserva el original y concilia sus documentos' })).toBeVisible();
  await expect(reason.getByText(/devoluciones registradas/)).toBeVisible();
  await expect(corrections.editor('REM-000112')).toHaveCount(0);

  await corrections.actionButton('Anular factura').click();
  await expect(corrections.voidPanel.getByRole('heading', { name: 'Anular REM-000112' })).toBeVisible();
  // The server refuses even the preview until the return is reconciled; nothing can be confirmed.
  await expect(corrections.voidPanel.getByRole('alert')).toHaveText(/devoluciones registradas/);
  await expect(corrections.voidPanel.getByRole('button', { name: 'Reintentar consulta' })).toBeVisible();
  await expect(corrections.voidButton()).toBeDisabled();
  await expect(reason).toHaveCount(0);
  await corrections.actionButton('Modificar').click();
  await expect(reason).toBeVisible();
});
