import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../../test-support/fakeHostedClient';
import { listSaleCorrections, saveSaleCorrection } from './correctionsApi';
import type { SaleCorrectionRequest } from './correctionRecords';
import { internalVoidBodyText, listSaleCancellations, voidSaleInternally } from './internalVoidApi';

const effects = vi.hoisted(() => ({ log: [] as string[], offline: false }));

vi.mock('../../../core/api/hostedClient', () => import('../../../test-support/fakeHostedClient'));
vi.mock('../../../core/config/buildSettings', async (importOriginal) => {
  const original = await importOriginal<typeof import('../../../core/config/buildSettings')>();
  return { buildSettings: { ...original.buildSettings, remoteApiBaseUrl: 'http://api.test' } };
});
vi.mock('../../../core/api/bootstrapCaches', () => ({
  invalidateCommercialBootstrap: (tenantId: string) => effects.log.push(`commercial:${tenantId}`),
  invalidateInventoryBootstrap: (tenantId: string) => effects.log.push(`inventory:${tenantId}`),
}));
vi.mock('../../../core/bus/dataChangeBus', () => ({
  publishDataChange: (tenantId: string, topics: string[]) => effects.log.push(`publish:${tenantId}:${topics.join(',')}`),
}));
vi.mock('../../../core/desktop/desktopBridge', () => ({ isOfflineDesktop: () => effects.offline }));

const tenantId = 'tenant-demo';
const request: SaleCorrectionRequest = {
  expectedRevision: 0,
  requestId: 'req-1',
  internalNote: 'Cliente cambió la talla',
  lines: [{ productId: 'p-1', quantity: 2, unitPriceCop: 1_250, discountPercent: 0 }],
  payments: [{ paymentMethodId: 'pm-cash', amountCop: 2_500 }],
};

function answering(status: number, body: unknown) {
  const fetchMock = vi.fn(async (_url: string, _init?: RequestInit) => new Response(JSON.stringify(body), { status }));
  vi.stubGlobal('fetch', fetchMock);
  return fetchMock;
}

beforeEach(() => {
  setHostedSession(fakeSession('owner-1'));
  effects.log.length = 0;
  effects.offline = false;
});
afterEach(() => vi.unstubAllGlobals());

describe('saving a correction', () => {
  it('posts the request as JSON, then drops both bootstraps and announces every affected topic', async () => {
    const fetchMock = answering(200, { sale: { id: 'sale 1', number: 'REM-000001' } });
    await expect(saveSaleCorrection('sale 1', request, tenantId)).resolves.toMatchObject({ sale: { number: 'REM-000001' } });
    const [url, init] = fetchMock.mock.calls[0];
    expect(url).toBe('http://api.test/v1/sales/sale%201/corrections');
    expect(init?.method).toBe('POST');
    expect(new Headers(init?.headers).get('Content-Type')).toBe('application/json');
    expect(init?.body).toBe(JSON.stringify(request));
    expect(effects.log).toEqual([
      `commercial:${tenantId}`,
      `inventory:${tenantId}`,
      `publish:${tenantId}:cash,sales,commercial,inventory,products,portfolio,advances`,
    ]);
  });

  it('is refused offline on the desktop before anything is sent', async () => {
    effects.offline = true;
    const fetchMock = answering(200, { sale: {} });
    await expect(saveSaleCorrection('sale-1', request, tenantId)).rejects.toThrow(
      'Conéctate para modificar esta remisión y comprobar inventario y caja.',
    );
    expect(fetchMock).not.toHaveBeenCalled();
    expect(effects.log).toEqual([]);
  });

  it('passes a refusal on unchanged, invalidating and announcing nothing', async () => {
    answering(409, { error: { message: 'La remisión cambió mientras la corregías. Vuelve a abrirla.' } });
    await expect(saveSaleCorrection('sale-1', request, tenantId)).rejects.toMatchObject({
      status: 409,
      message: 'La remisión cambió mientras la corregías. Vuelve a abrirla.',
    });
    expect(effects.log).toEqual([]);
  });
});

describe('voiding a sale internally', () => {
  const body = internalVoidBodyText({
    requestId: 'void-1',
    expectedTotalCop: 70_000,
    internalNote: '  Cliente devolvió todo  ',
    refundPlan: [{ kind: 'credit_note', amountCop: 70_000, reference: '' }],
  });

  it('freezes the body with its keys in order and the note trimmed', () => {
    expect(body).toBe(
      '{"requestId":"void-1","expectedTotalCop":70000,"internalNote":"Cliente devolvió todo","cancellationConfirmed":true,' +
        '"refundPlan":[{"kind":"credit_note","amountCop":70000,"reference":""}]}',
    );
  });

  it('sends the frozen text unchanged on every attempt, announcing only after a success', async () => {
    let fetchMock = answering(503, { error: { message: 'Servicio no disponible' } });
    await expect(voidSaleInternally('sale-9', body, tenantId)).rejects.toThrow('Servicio no disponible');
    expect(effects.log).toEqual([]);
    const firstBody = fetchMock.mock.calls[0][1]?.body;
    fetchMock = answering(200, { cancellation: { number: 'REM-000009' } });
    await voidSaleInternally('sale-9', body, tenantId);
    const [url, init] = fetchMock.mock.calls[0];
    expect(url).toBe('http://api.test/v1/sales/sale-9/internal-void');
    expect(new Headers(init?.headers).get('Content-Type')).toBe('application/json');
    expect(init?.body).toBe(firstBody);
    expect(init?.body).toBe(body);
    expect(effects.log).toEqual([
      `commercial:${tenantId}`,
      `inventory:${tenantId}`,
      `publish:${tenantId}:sales,cash,inventory,products,commercial,portfolio,advances`,
    ]);
  });
});

describe('reads', () => {
  it.each([
    ['corrections of a sale', () => listSaleCorrections('sale/1', tenantId), 'http://api.test/v1/sales/sale%2F1/corrections'],
    ['void records', () => listSaleCancellations(tenantId), 'http://api.test/v1/sales/cancellations'],
  ])('%s', async (_case, read, url) => {
    const fetchMock = answering(200, { corrections: [], cancellations: [] });
    await read();
    expect(fetchMock.mock.calls[0][0]).toBe(url);
    expect(new Headers(fetchMock.mock.calls[0][1]?.headers).get('x-tenant-id')).toBe(tenantId);
  });
});
