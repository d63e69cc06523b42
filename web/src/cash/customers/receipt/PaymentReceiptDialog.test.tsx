import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../../../test-support/fakeHostedTables';
import { defaultBrandTheme } from '../../../core/theme/tenantBranding';
import type { PortfolioPayment } from '../portfolioRecords';
import { PaymentReceiptDialog } from './PaymentReceiptDialog';
import { receiptProfile, standingPayment } from './receiptFixtures.testing';

vi.mock('../../../core/api/hostedClient', async () => ({
  ...(await import('../../../test-support/fakeHostedTables')),
  readHostedSession: async () => ({ user: { id: 'user-owner' } }),
}));
vi.mock('../../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: () => {} }));
vi.mock('../../../core/bus/dataChangeBus', () => ({ publishDataChange: () => {}, subscribeDataChange: () => () => {} }));

type Answer = { data: unknown; error: { message: string; code: string } | null };

function hosted(permission: Answer) {
  return setFakeHostedTables({
    procedures: {
      can_void_portfolio_payment_v1: () => permission,
      portfolio_payment_void_context_v1: () => ({
        data: { voided: false, sessions: [{ id: 'session-today', name: 'Caja Chapinero' }], paymentMethods: [] },
        error: null,
      }),
      void_portfolio_payment_v1: (args) => ({
        data: { id: args.p_request_id, payment_id: args.p_payment_id, created_at: '2026-12-16T20:00:00.000Z', created_by: 'Sofía', reason: args.p_reason },
        error: null,
      }),
    },
  })!;
}

function open(payment: PortfolioPayment = standingPayment, extra: { refreshWarning?: string; profile?: typeof receiptProfile } = {}) {
  const onClose = vi.fn();
  render(
    <PaymentReceiptDialog
      billingProfile={extra.profile ?? receiptProfile}
      branding={defaultBrandTheme}
      payment={payment}
      refreshWarning={extra.refreshWarning}
      tenantId="tenant-demo"
      onClose={onClose}
    />,
  );
  return { onClose };
}

const allowed: Answer = { data: true, error: null };

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe('PaymentReceiptDialog', () => {
  it('shows the recorded payment with its receipt, in the profile\'s print format', async () => {
    const table = hosted(allowed);
    open(standingPayment, { profile: { ...receiptProfile, defaultPrintFormat: 'letter' }, refreshWarning: 'El cobro quedó guardado. No lo repitas: actualiza la cartera para consultar el saldo.' });
    expect(screen.getByText('¡Pago registrado!')).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Recibo de caja RC-000007' })).toBeTruthy();
    expect(screen.getByText('El abono, la cartera y la caja quedaron conectados.')).toBeTruthy();
    expect(screen.getByRole('alert').textContent).toBe('El cobro quedó guardado. No lo repitas: actualiza la cartera para consultar el saldo.');
    expect(screen.getByRole('article', { name: 'Recibo de caja RC-000007' }).getAttribute('data-format')).toBe('letter');
    await screen.findByRole('button', { name: 'Anular abono' });
    expect(table.calls).toEqual([{ name: 'can_void_portfolio_payment_v1', args: { p_tenant_id: 'tenant-demo' } }]);
  });

  it.each([
    ['answers false', { data: false, error: null }, null],
    ['answers a text', { data: 'true', error: null }, null],
    ['fails', { data: null, error: { message: 'TypeError: Failed to fetch', code: '' } }, 'No pudimos comprobar el permiso de anulación. Cierra y vuelve a abrir el recibo para reintentar.'],
  ])('offers no void when the permission check %s', async (_case, answer, alert) => {
    const table = hosted(answer);
    open();
    await waitFor(() => expect(table.calls).toHaveLength(1));
    if (alert) expect(await screen.findByRole('alert')).toHaveProperty('textContent', alert);
    else await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.queryByRole('button', { name: 'Anular abono' })).toBeNull();
  });

  it('never offers the void of a voided payment, whose receipt says it is void', async () => {
    const table = hosted(allowed);
    open({ ...standingPayment, status: 'voided', voidedAt: '2026-12-16T20:00:00.000Z', voidReason: 'Registro duplicado' });
    await waitFor(() => expect(table.calls).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.getByText('Abono ANULADO · historial conservado')).toBeTruthy();
    expect(screen.getByText('El abono ya no reduce la deuda. El ajuste de caja conserva los cierres anteriores.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Anular abono' })).toBeNull();
  });

  it('"Anular abono" swaps in the void, "Volver al recibo" comes back, and a confirmed void shows the voided receipt', async () => {
    hosted(allowed);
    const user = userEvent.setup();
    open();
    await user.click(await screen.findByRole('button', { name: 'Anular abono' }));
    expect(screen.queryByRole('article')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Volver al recibo' }));
    expect(screen.getByRole('article', { name: 'Recibo de caja RC-000007' })).toBeTruthy();

    await user.click(await screen.findByRole('button', { name: 'Anular abono' }));
    await waitFor(() => expect((screen.getByRole('combobox', { name: 'Turno de hoy para el ajuste' }) as HTMLSelectElement).value).toBe('session-today'));
    await user.type(screen.getByRole('textbox', { name: 'Motivo obligatorio' }), 'Registro duplicado');
    await user.click(screen.getByRole('checkbox', { name: /Confirmo que quiero anular este abono/ }));
    await user.click(screen.getByRole('button', { name: 'Confirmar anulación' }));

    const receipt = await screen.findByRole('article', { name: 'Recibo de caja RC-000007' });
    expect(screen.getByText('Abono ANULADO · historial conservado')).toBeTruthy();
    expect(receipt.textContent).toContain('ABONO ANULADO · importe original');
    expect(receipt.textContent).toContain('Responsable: Sofía');
    expect(receipt.textContent).toContain('Motivo: Registro duplicado');
    expect(screen.queryByRole('button', { name: 'Anular abono' })).toBeNull();
  });
});
