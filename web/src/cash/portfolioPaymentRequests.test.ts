import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../test-support/fakeHostedTables';
import { legacyTenantId } from '../test-support/legacyTenantData';
import type { InvoicePaymentRequest } from './customers/portfolioRecords';
import { loadLegacyPaymentAllocations } from './loadLegacyPaymentAllocations';
import { recordInvoicePayment } from './recordInvoicePayment';
import { recordLegacyPayment } from './recordLegacyPayment';

const effects = vi.hoisted(() => ({ invalidated: [] as string[], published: [] as unknown[], portfolioReads: [] as string[], portfolioFails: false }));

vi.mock('../core/api/hostedClient', async () => ({
  ...(await import('../test-support/fakeHostedTables')),
  readHostedSession: async () => ({ user: { id: 'user-caja' } }),
}));
vi.mock('../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));
vi.mock('../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: (tenantId: string) => effects.invalidated.push(tenantId) }));
vi.mock('../core/bus/dataChangeBus', () => ({ publishDataChange: (tenantId: string, topics: string[]) => effects.published.push([tenantId, topics]) }));
vi.mock('../core/offline/cachedReads', () => ({
  loadPortfolio: async (tenantId: string) => {
    effects.portfolioReads.push(tenantId);
    if (effects.portfolioFails) throw new Error('sin red');
    return { fresh: tenantId };
  },
}));

const recorded = { id: 'pay-1', receiptNumber: 'RC-000002', amountCop: 30_000 };
const invoicePayment: InvoicePaymentRequest = {
  requestId: 'dialog-id',
  amountCop: 30_000,
  branchId: 'branch-centro',
  customerId: 'customer-lucia',
  paymentMethodId: 'pm-efectivo',
  tenantId: 'tenant-demo',
  receivableId: 'receivable-r-000101',
  historical: false,
};
type Answer = { data: unknown; error: { message: string; code: string } | null };

function procedureAnswering(name: string, ...answers: Answer[]) {
  return setFakeHostedTables({ procedures: { [name]: () => answers.shift() ?? { data: recorded, error: null } } });
}
const requestIdsOf = (calls: { args?: Record<string, unknown> }[]) => calls.map((call) => call.args?.p_request_id);

beforeEach(() => {
  localStorage.clear();
  effects.invalidated.length = 0;
  effects.published.length = 0;
  effects.portfolioReads.length = 0;
  effects.portfolioFails = false;
});

describe('recordInvoicePayment', () => {
  it('sends the payment to its procedure, then refreshes, announces and returns the fresh portfolio', async () => {
    const tables = procedureAnswering('record_portfolio_invoice_payment');
    await expect(recordInvoicePayment(invoicePayment)).resolves.toEqual({ payment: recorded, portfolio: { fresh: 'tenant-demo' } });
    expect(tables?.calls).toEqual([
      {
        name: 'record_portfolio_invoice_payment',
        args: {
          p_tenant_id: 'tenant-demo',
          p_customer_id: 'customer-lucia',
          p_branch_id: 'branch-centro',
          p_payment_method_id: 'pm-efectivo',
          p_amount_cop: 30_000,
          p_note: '',
          p_receivable_id: 'receivable-r-000101',
          p_request_id: 'dialog-id',
        },
      },
    ]);
    expect(effects.invalidated).toEqual(['tenant-demo']);
    expect(effects.published).toEqual([['tenant-demo', ['cash', 'commercial', 'portfolio']]]);
  });

  it('pays an imported document of the legacy-data tenant through the legacy procedure, with its note', async () => {
    const tables = procedureAnswering('record_velmora_legacy_invoice_payment');
    await recordInvoicePayment({ ...invoicePayment, tenantId: legacyTenantId, historical: true, note: 'Consignación' });
    expect(tables?.calls.map((call) => [call.name, call.args?.p_note])).toEqual([['record_velmora_legacy_invoice_payment', 'Consignación']]);
  });

  it('still returns the payment when the portfolio cannot be read again', async () => {
    procedureAnswering('record_portfolio_invoice_payment');
    effects.portfolioFails = true;
    await expect(recordInvoicePayment(invoicePayment)).resolves.toEqual({ payment: recorded, portfolio: undefined });
  });

  it.each([
    ['PORTFOLIO_AMOUNT_EXCEEDS_BALANCE', 'P0001', 'El abono supera el saldo pendiente de esta factura. Actualiza la cartera y revisa el valor.'],
    ['PORTFOLIO_INVALID_RECEIVABLE', 'P0001', 'La factura ya está pagada o no pertenece a este cliente. Actualiza la cartera.'],
    ['error: PORTFOLIO_CASH_REGISTER_CLOSED', 'P0001', 'Abre la caja antes de registrar el abono.'],
    ['PORTFOLIO_INVALID_PAYMENT_METHOD', 'P0001', 'Elige un medio de pago activo distinto de Crédito propio.'],
    ['PORTFOLIO_REQUEST_ALREADY_USED', 'P0001', 'Este abono ya fue registrado. Cierra el cobro y revisa el recibo antes de iniciar otro.'],
    ['PORTFOLIO_CASH_REGISTER_CLOSED_SOON', 'P0001', 'PORTFOLIO_CASH_REGISTER_CLOSED_SOON'],
    ['La sucursal está inactiva.', 'P0001', 'La sucursal está inactiva.'],
    ['TypeError: Failed to fetch', '', 'No pudimos registrar el abono. Revisa la conexión e intenta de nuevo.'],
  ])('a refusal %j (code %j) shows %j and a retry sends the same request id', async (message, code, shown) => {
    const tables = procedureAnswering('record_portfolio_invoice_payment', { data: null, error: { message, code } });
    // Another dialog's id on the retry: the reserved id still wins until the service confirms.
    await expect(recordInvoicePayment(invoicePayment)).rejects.toThrow(shown);
    await recordInvoicePayment({ ...invoicePayment, requestId: 'another-id' });
    expect(requestIdsOf(tables?.calls ?? [])).toEqual(['dialog-id', 'dialog-id']);
    expect(effects.published).toHaveLength(1);
    expect(localStorage.length).toBe(0);
  });

  it.each([
    ['an imported document outside the legacy-data tenant', { historical: true }, {}, 'La factura heredada no corresponde a este negocio.'],
    ['no hosted client', {}, null, 'Conéctate para registrar el abono a esta factura.'],
  ])('refuses %s without calling anything', async (_case, change, tables, shown) => {
    const installed = setFakeHostedTables(tables);
    await expect(recordInvoicePayment({ ...invoicePayment, ...change })).rejects.toThrow(shown);
    expect(installed?.calls ?? []).toEqual([]);
    expect(effects.published).toEqual([]);
  });
});

describe('recordLegacyPayment', () => {
  const legacyPayment = { requestId: 'dialog-id', amountCop: 20_000, branchId: 'branch-norte', customerId: 'legacy-customer-rosa', paymentMethodId: 'pm-efectivo', tenantId: legacyTenantId };

  it('spreads the payment through the legacy procedure and returns the fresh portfolio', async () => {
    const tables = procedureAnswering('record_velmora_legacy_payment');
    await expect(recordLegacyPayment(legacyPayment)).resolves.toEqual({ payment: recorded, portfolio: { fresh: legacyTenantId } });
    expect(tables?.calls).toEqual([
      {
        name: 'record_velmora_legacy_payment',
        args: {
          p_amount_cop: 20_000,
          p_branch_id: 'branch-norte',
          p_customer_id: 'legacy-customer-rosa',
          p_note: '',
          p_payment_method_id: 'pm-efectivo',
          p_request_id: 'dialog-id',
          p_tenant_id: legacyTenantId,
        },
      },
    ]);
    expect(effects.published).toEqual([[legacyTenantId, ['cash', 'commercial', 'portfolio']]]);
  });

  it('warns not to pay again when the portfolio cannot be read after the payment', async () => {
    procedureAnswering('record_velmora_legacy_payment');
    effects.portfolioFails = true;
    await expect(recordLegacyPayment(legacyPayment)).resolves.toEqual({
      payment: recorded,
      refreshWarning: 'El cobro quedó guardado. No lo repitas: actualiza la cartera para consultar el saldo.',
    });
  });

  it.each([
    ['another tenant', { tenantId: 'tenant-demo' }, {}, 'El cobro histórico solo está disponible en staging.'],
    ['no hosted client', {}, null, 'No hay conexión con la cartera histórica.'],
  ])('refuses %s without calling anything', async (_case, change, tables, shown) => {
    const installed = setFakeHostedTables(tables);
    await expect(recordLegacyPayment({ ...legacyPayment, ...change })).rejects.toThrow(shown);
    expect(installed?.calls ?? []).toEqual([]);
  });

  it.each([
    [{ message: 'El cliente no tiene saldo histórico.', code: 'P0001' }, 'El cliente no tiene saldo histórico.'],
    [{ message: 'TypeError: Failed to fetch', code: '' }, 'No pudimos registrar el cobro heredado.'],
  ])('shows a refusal %j as %j, the intent kept', async (error, shown) => {
    procedureAnswering('record_velmora_legacy_payment', { data: null, error });
    await expect(recordLegacyPayment(legacyPayment)).rejects.toThrow(shown);
    expect(localStorage.length).toBe(1);
    expect(effects.published).toEqual([]);
  });
});

describe('loadLegacyPaymentAllocations', () => {
  const row = { payment_id: 'legacy-payment-rosa-1', receivable_id: 'legacy-receivable-rosa', amount_cop: 15_000 };

  it('reads the tenant’s imported allocations', async () => {
    const tables = setFakeHostedTables({ rows: { velmora_legacy_payment_allocations: [{ ...row, tenant_id: legacyTenantId }, { ...row, tenant_id: 'tenant-x' }] } });
    expect(await loadLegacyPaymentAllocations(legacyTenantId)).toEqual([{ ...row, tenant_id: legacyTenantId }]);
    expect(tables?.calls).toEqual([{ name: 'velmora_legacy_payment_allocations', args: { tenant_id: legacyTenantId } }]);
  });

  it('reads nothing for another tenant', async () => {
    const tables = setFakeHostedTables({ rows: { velmora_legacy_payment_allocations: [row] } });
    expect(await loadLegacyPaymentAllocations('tenant-demo')).toEqual([]);
    expect(tables?.calls).toEqual([]);
  });

  it.each([
    ['42P01', null],
    ['PGRST205', null],
    ['42501', 'permission denied for table'],
  ])('a read failing with %s gives %s', async (code, raised) => {
    setFakeHostedTables({ failures: { velmora_legacy_payment_allocations: { message: 'permission denied for table', code } } });
    const read = loadLegacyPaymentAllocations(legacyTenantId);
    if (raised) await expect(read).rejects.toThrow(raised);
    else await expect(read).resolves.toEqual([]);
  });

  it('refuses without a hosted client', async () => {
    setFakeHostedTables(null);
    await expect(loadLegacyPaymentAllocations(legacyTenantId)).rejects.toThrow('No hay conexión con los recibos históricos.');
  });
});
