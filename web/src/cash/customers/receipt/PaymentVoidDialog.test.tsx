import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables, type FakeHostedTables } from '../../../test-support/fakeHostedTables';
import type { PortfolioPayment } from '../portfolioRecords';
import { PaymentVoidDialog } from './PaymentVoidDialog';
import { standingPayment } from './receiptFixtures.testing';
import type { PaymentVoidContext } from './voidRecords';

vi.mock('../../../core/api/hostedClient', async () => ({
  ...(await import('../../../test-support/fakeHostedTables')),
  readHostedSession: async () => ({ user: { id: 'user-owner' } }),
}));
vi.mock('../../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: () => {} }));
vi.mock('../../../core/bus/dataChangeBus', () => ({ publishDataChange: () => {}, subscribeDataChange: () => () => {} }));

const oneShift: PaymentVoidContext = {
  voided: false,
  sessions: [{ id: 'session-today', name: 'Caja Chapinero · Camila' }],
  paymentMethods: [
    { id: 'pm-transfer', name: 'Transferencia' },
    { id: 'pm-cash', name: 'Efectivo' },
  ],
};

const voidRecord = (args: Record<string, unknown>) => ({
  id: args.p_request_id,
  payment_id: args.p_payment_id,
  created_at: '2026-12-16T20:00:00.000Z',
  created_by: 'user-owner',
  reason: args.p_reason,
});

function hosted(context: PaymentVoidContext | null, voidAnswer?: FakeHostedTables['procedures'][string]): FakeHostedTables {
  return setFakeHostedTables({
    procedures: {
      portfolio_payment_void_context_v1: () =>
        context ? { data: context, error: null } : { data: null, error: { message: 'PORTFOLIO_VOID_NOT_FOUND', code: 'P0001' } },
      void_portfolio_payment_v1: voidAnswer ?? ((args) => ({ data: voidRecord(args), error: null })),
    },
  })!;
}

function open(payment: PortfolioPayment = standingPayment) {
  const onClose = vi.fn();
  const onVoided = vi.fn();
  render(<PaymentVoidDialog tenantId="tenant-demo" payment={payment} onClose={onClose} onVoided={onVoided} />);
  return { onClose, onVoided };
}

const confirmButton = () => screen.getByRole('button', { name: /Confirmar anulación|Anulando abono…/ }) as HTMLButtonElement;
const confirmation = () => screen.getByRole('checkbox', { name: /Confirmo que quiero anular este abono/ }) as HTMLInputElement;
const reasonField = () => screen.getByRole('textbox', { name: 'Motivo obligatorio' }) as HTMLTextAreaElement;
const shiftSelect = () => screen.getByRole('combobox', { name: 'Turno de hoy para el ajuste' }) as HTMLSelectElement;

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe('PaymentVoidDialog', () => {
  it('names the debt that comes back, focuses the reason and chooses the only shift of today', async () => {
    hosted(oneShift);
    open();
    expect(screen.getByRole('heading', { name: 'Anular abono RC-000007' })).toBeTruthy();
    expect(screen.getByText(/Se restablecerá la deuda de R-000101, R-000102\. La factura y sus productos no se anulan\./)).toBeTruthy();
    expect(document.activeElement).toBe(reasonField());
    await waitFor(() => expect(shiftSelect().value).toBe('session-today'));
    expect(screen.queryByText('Cargando turnos y medios autorizados…')).toBeNull();
  });

  it('enables the confirmation only with a reason of 8 characters after trimming, a ticked box and, for a refund, a method', async () => {
    hosted({ ...oneShift, paymentMethods: [{ id: 'pm-transfer', name: 'Transferencia' }] });
    const user = userEvent.setup();
    open();
    await waitFor(() => expect(shiftSelect().value).toBe('session-today'));
    await user.type(reasonField(), '  1234567   ');
    await user.click(confirmation());
    expect(confirmButton().disabled).toBe(true);
    await user.type(reasonField(), '8');
    expect(confirmButton().disabled).toBe(false);

    await user.click(screen.getByRole('radio', { name: 'Recibimos el dinero y lo devolvemos' }));
    expect(confirmation().checked).toBe(false);
    expect(screen.getByText('Registra la devolución completa del abono una sola vez, por el medio seleccionado.')).toBeTruthy();
    await user.click(confirmation());
    // The payment's own method (cash) may not go back here, so none is chosen for the operator.
    const method = screen.getByRole('combobox', { name: 'Medio de devolución' }) as HTMLSelectElement;
    expect(method.value).toBe('');
    expect(confirmButton().disabled).toBe(true);
    await user.selectOptions(method, 'pm-transfer');
    expect(confirmButton().disabled).toBe(false);

    await user.click(screen.getByRole('radio', { name: 'Registro equivocado: no recibimos ese dinero' }));
    expect(confirmation().checked).toBe(false);
    expect(confirmButton().disabled).toBe(true);
  });

  it('a refund by the payment\'s own method has that method chosen', async () => {
    hosted(oneShift);
    const user = userEvent.setup();
    open();
    await waitFor(() => expect(shiftSelect().value).toBe('session-today'));
    await user.click(screen.getByRole('radio', { name: 'Recibimos el dinero y lo devolvemos' }));
    expect((screen.getByRole('combobox', { name: 'Medio de devolución' }) as HTMLSelectElement).value).toBe('pm-cash');
  });

  it.each([
    ['no shift open today', { ...oneShift, sessions: [] }, 'Abre un turno de hoy en Sede Chapinero para registrar el ajuste. No se modifican cierres anteriores.'],
    ['a payment already void', { ...oneShift, voided: true }, 'Este abono ya fue anulado. Cierra y actualiza el historial.'],
    ['a refused context', null, 'No encontramos este abono en tu negocio.'],
  ])('with %s it says so and cannot confirm', async (_case, context, alert) => {
    hosted(context);
    const user = userEvent.setup();
    open();
    await screen.findByText(alert);
    await user.type(reasonField(), 'Registro duplicado');
    await user.click(confirmation());
    expect(confirmButton().disabled).toBe(true);
  });

  it('while the void runs nothing closes or resubmits; a failure keeps the fields and the retry reuses the request id', async () => {
    let release: (answer: { data: unknown; error: { message: string; code: string } | null }) => void = () => {};
    const table = hosted(oneShift, () => new Promise((resolve) => (release = resolve)));
    const user = userEvent.setup();
    const { onClose, onVoided } = open();
    await waitFor(() => expect(shiftSelect().value).toBe('session-today'));
    await user.type(reasonField(), 'Registro duplicado');
    await user.click(confirmation());
    await user.click(confirmButton());

    await waitFor(() => expect(confirmButton().textContent).toBe('Anulando abono…'));
    expect(reasonField().disabled).toBe(true);
    expect((screen.getByRole('button', { name: 'Cerrar anulación' }) as HTMLButtonElement).disabled).toBe(true);
    await user.keyboard('{Escape}');
    reasonField().form!.requestSubmit();
    expect(onClose).not.toHaveBeenCalled();
    expect(table.calls.filter((call) => call.name === 'void_portfolio_payment_v1')).toHaveLength(1);

    await act(async () => release({ data: null, error: { message: 'TypeError: Failed to fetch', code: '' } }));
    expect(await screen.findByText(/^No se confirmó la anulación\. Revisa tu conexión/)).toBeTruthy();
    expect(reasonField().value).toBe('Registro duplicado');
    expect(confirmation().checked).toBe(true);
    expect(onVoided).not.toHaveBeenCalled();

    table.procedures.void_portfolio_payment_v1 = (args) => ({ data: voidRecord(args), error: null });
    await user.click(confirmButton());
    await waitFor(() => expect(onVoided).toHaveBeenCalledTimes(1));
    const voids = table.calls.filter((call) => call.name === 'void_portfolio_payment_v1');
    expect(voids[1]!.args!.p_request_id).toBe(voids[0]!.args!.p_request_id);
    expect(onVoided.mock.calls[0]![0]).toEqual({
      ...standingPayment,
      status: 'voided',
      voidedAt: '2026-12-16T20:00:00.000Z',
      voidedBy: 'user-owner',
      voidReason: 'Registro duplicado',
    });
  });

  it('Escape closes it when nothing runs', async () => {
    hosted(oneShift);
    const user = userEvent.setup();
    const { onClose } = open();
    await user.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
