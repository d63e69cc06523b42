import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../../../test-support/fakeHostedTables';
import { loadPaymentVoidContext } from './loadPaymentVoidContext';
import { readVoidPermission } from './readVoidPermission';
import { voidErrorMessage } from './voidErrorMessage';
import { voidPortfolioPayment } from './voidPortfolioPayment';
import type { PaymentVoidRequest } from './voidRecords';

const effects = vi.hoisted(() => ({ invalidated: [] as string[], published: [] as unknown[] }));

vi.mock('../../../core/api/hostedClient', async () => ({
  ...(await import('../../../test-support/fakeHostedTables')),
  readHostedSession: async () => ({ user: { id: 'user-owner' } }),
}));
vi.mock('../../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: (tenantId: string) => effects.invalidated.push(tenantId) }));
vi.mock('../../../core/bus/dataChangeBus', () => ({ publishDataChange: (tenantId: string, topics: string[]) => effects.published.push([tenantId, topics]) }));

const tenantId = 'tenant-demo';
const request: PaymentVoidRequest = {
  paymentId: 'pay-1',
  expectedAmount: 100_000,
  reason: 'Registro duplicado por error',
  mode: 'recording_error',
  cashSessionId: 'session-today',
  reference: '',
};

type Answer = { data: unknown; error: { message: string; code: string } | null };

/** The void procedure answering with what `answer` makes of the request id it was sent. */
function voidProcedure(answer: (requestId: string) => Answer) {
  return setFakeHostedTables({ procedures: { void_portfolio_payment_v1: (args) => answer(String(args.p_request_id)) } })!;
}

const record = (requestId: string) => ({
  id: requestId,
  payment_id: 'pay-1',
  created_at: '2026-12-16T20:00:00.000Z',
  created_by: 'user-owner',
  reason: 'Registro duplicado por error',
});

beforeEach(() => {
  localStorage.clear();
  effects.invalidated.length = 0;
  effects.published.length = 0;
});

describe('voidErrorMessage', () => {
  it.each([
    ['PORTFOLIO_VOID_FORBIDDEN', 'Dirección no ha autorizado anular abonos para este usuario.'],
    ['PORTFOLIO_VOID_NOT_FOUND', 'No encontramos este abono en tu negocio.'],
    ['PORTFOLIO_VOID_ALREADY_VOIDED', 'El abono ya está anulado. Actualiza la cartera; no lo registres nuevamente.'],
    ['PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED', 'Selecciona un turno abierto de hoy en la sucursal del abono. Los cierres anteriores no se modifican.'],
    ['PORTFOLIO_VOID_SESSION_FORBIDDEN', 'Este turno corresponde a otro operador. Selecciona tu turno o consulta Dirección.'],
    ['PORTFOLIO_VOID_INVALID_REFUND_METHOD', 'Selecciona un medio activo de devolución de dinero; no Crédito propio, Anticipo ni Nota crédito.'],
    ['PORTFOLIO_VOID_RETRY_CONFLICT', 'La solicitud ya fue utilizada con otros datos. Actualiza el historial antes de continuar.'],
    ['PORTFOLIO_VOID_RECONCILIATION_REQUIRED', 'Este abono tiene ajustes relacionados o saldos que necesitan conciliación. No se modificó nada; Dirección debe revisar la factura y su historial.'],
    ['PORTFOLIO_VOID_STALE', 'El abono cambió. Actualiza el historial antes de anularlo.'],
    ['PORTFOLIO_VOID_INVALID', 'Revisa el motivo (mínimo 8 caracteres), el turno y la devolución seleccionada.'],
    ['ERROR: PORTFOLIO_VOID_STALE (P0001)', 'El abono cambió. Actualiza el historial antes de anularlo.'],
    ['UNCERTAIN_RESPONSE', 'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.'],
    ['TypeError: Failed to fetch', 'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.'],
    ['PORTFOLIO_VOID_INVALID_SOMETHING_NEW', 'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.'],
    [undefined, 'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.'],
  ])('%s', (message, shown) => {
    expect(voidErrorMessage(message)).toBe(shown);
  });
});

describe('voidPortfolioPayment', () => {
  it('sends the request under a reserved id and, once confirmed, refreshes and announces the money that moved', async () => {
    const hosted = voidProcedure((requestId) => ({ data: record(requestId), error: null }));
    const stored = await voidPortfolioPayment(tenantId, { ...request, mode: 'refund', refundPaymentMethodId: 'pm-cash', reference: 'Caja 1' });
    const sent = hosted.calls[0]!.args!;
    expect(sent).toEqual({
      p_tenant_id: tenantId,
      p_payment_id: 'pay-1',
      p_request_id: stored.id,
      p_expected_amount: 100_000,
      p_reason: 'Registro duplicado por error',
      p_mode: 'refund',
      p_cash_session_id: 'session-today',
      p_refund_payment_method_id: 'pm-cash',
      p_reference: 'Caja 1',
    });
    expect(effects.invalidated).toEqual([tenantId]);
    expect(effects.published).toEqual([[tenantId, ['cash', 'commercial', 'portfolio']]]);
    // Acknowledged: the same content later is a new operation with a new id.
    await voidPortfolioPayment(tenantId, { ...request, mode: 'refund', refundPaymentMethodId: 'pm-cash', reference: 'Caja 1' });
    expect(hosted.calls[1]!.args!.p_request_id).not.toBe(stored.id);
  });

  it('sends no refund method for a recording error', async () => {
    const hosted = voidProcedure((requestId) => ({ data: record(requestId), error: null }));
    await voidPortfolioPayment(tenantId, { ...request, refundPaymentMethodId: 'pm-cash' });
    expect(hosted.calls[0]!.args!.p_refund_payment_method_id).toBeNull();
  });

  it.each([
    ['names another request', (requestId: string) => ({ ...record(requestId), id: 'void-other' })],
    ['names another payment', (requestId: string) => ({ ...record(requestId), payment_id: 'pay-2' })],
    ['lacks its time', (requestId: string) => ({ ...record(requestId), created_at: null })],
    ['lacks who voided', (requestId: string) => ({ ...record(requestId), created_by: 42 })],
    ['lacks the reason', (requestId: string) => ({ ...record(requestId), reason: undefined })],
    ['is empty', () => null],
  ])('an answer that %s is not a confirmation: default message, nothing announced, the retry keeps the id', async (_case, answer) => {
    const hosted = voidProcedure((requestId) => ({ data: answer(requestId), error: null }));
    await expect(voidPortfolioPayment(tenantId, request)).rejects.toThrow(
      'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.',
    );
    expect(effects.published).toEqual([]);
    expect(effects.invalidated).toEqual([]);
    hosted.procedures.void_portfolio_payment_v1 = (args) => ({ data: record(String(args.p_request_id)), error: null });
    await voidPortfolioPayment(tenantId, request);
    expect(hosted.calls[1]!.args!.p_request_id).toBe(hosted.calls[0]!.args!.p_request_id);
  });

  it('a refusal shows its sentence and keeps the id for a retry of the same data', async () => {
    const hosted = voidProcedure(() => ({ data: null, error: { message: 'PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED', code: 'P0001' } }));
    await expect(voidPortfolioPayment(tenantId, request)).rejects.toThrow('Selecciona un turno abierto de hoy en la sucursal del abono.');
    await expect(voidPortfolioPayment(tenantId, request)).rejects.toThrow();
    expect(hosted.calls[1]!.args!.p_request_id).toBe(hosted.calls[0]!.args!.p_request_id);
  });

  it('without a hosted client asks for a connection and calls nothing', async () => {
    setFakeHostedTables(null);
    await expect(voidPortfolioPayment(tenantId, request)).rejects.toThrow('Conéctate para anular un abono.');
    expect(localStorage.length).toBe(0);
  });
});

describe('loadPaymentVoidContext', () => {
  const context = { voided: false, sessions: [{ id: 'session-today', name: 'Caja 1 · Camila' }], paymentMethods: [{ id: 'pm-cash', name: 'Efectivo' }] };

  it('answers the shifts and methods the service allows for the payment', async () => {
    const hosted = setFakeHostedTables({ procedures: { portfolio_payment_void_context_v1: () => ({ data: context, error: null }) } })!;
    await expect(loadPaymentVoidContext(tenantId, 'pay-1')).resolves.toEqual(context);
    expect(hosted.calls).toEqual([{ name: 'portfolio_payment_void_context_v1', args: { p_tenant_id: tenantId, p_payment_id: 'pay-1' } }]);
  });

  it.each([
    ['no hosted client', null, 'Conéctate para anular un abono.'],
    ['a refusal', { data: null, error: { message: 'PORTFOLIO_VOID_FORBIDDEN', code: 'P0001' } }, 'Dirección no ha autorizado anular abonos para este usuario.'],
    ['an answer without the methods', { data: { voided: false, sessions: [] }, error: null }, 'No pudimos confirmar los turnos autorizados. Cierra y vuelve a abrir el recibo.'],
    ['an empty answer', { data: null, error: null }, 'No pudimos confirmar los turnos autorizados. Cierra y vuelve a abrir el recibo.'],
  ])('fails on %s', async (_case, answer, shown) => {
    setFakeHostedTables(answer === null ? null : { procedures: { portfolio_payment_void_context_v1: () => answer } });
    await expect(loadPaymentVoidContext(tenantId, 'pay-1')).rejects.toThrow(shown);
  });
});

describe('readVoidPermission', () => {
  it.each([
    [true, true],
    [false, false],
    ['true', false],
    [null, false],
  ])('the answer %s allows the void: %s', async (data, allowed) => {
    const hosted = setFakeHostedTables({ procedures: { can_void_portfolio_payment_v1: () => ({ data, error: null }) } })!;
    await expect(readVoidPermission(tenantId)).resolves.toBe(allowed);
    expect(hosted.calls).toEqual([{ name: 'can_void_portfolio_payment_v1', args: { p_tenant_id: tenantId } }]);
  });

  it('a failed check throws, and no hosted client allows nothing without asking', async () => {
    setFakeHostedTables({ procedures: { can_void_portfolio_payment_v1: () => ({ data: null, error: { message: 'TypeError: Failed to fetch', code: '' } }) } });
    await expect(readVoidPermission(tenantId)).rejects.toThrow();
    setFakeHostedTables(null);
    await expect(readVoidPermission(tenantId)).resolves.toBe(false);
  });
});
