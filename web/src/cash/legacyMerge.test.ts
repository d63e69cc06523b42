import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../test-support/fakeHostedTables';
import { legacyTenantCustomers, legacyTenantId, legacyTenantTables } from '../test-support/legacyTenantData';
import { addLegacyBalances, mergeLegacyCustomers } from './legacyBalances';
import { loadLegacyCustomers } from './legacyCustomers';
import { loadLegacyReceivables } from './legacyReceivables';

vi.mock('../core/api/hostedClient', () => import('../test-support/fakeHostedTables'));
vi.mock('../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));

beforeEach(() => setFakeHostedTables(legacyTenantTables()));

describe('mergeLegacyCustomers on the legacy-data tenant', () => {
  it('lays a linked import over its customer and appends an unlinked one, each with its imported balance', async () => {
    const merged = await mergeLegacyCustomers(legacyTenantId, legacyTenantCustomers);
    expect(merged.map((customer) => [customer.id, customer.name, customer.legacyProfileId, customer.outstandingBalanceCop])).toEqual([
      ['cust-final', 'Consumidor final', undefined, 0],
      ['cust-andina', 'Comercial Andina', 'legacy-andina', 30_000],
      ['legacy-tornillo', 'Ferretería El Tornillo', 'legacy-tornillo', 50_000],
    ]);
    expect(merged[2]).toMatchObject({ documentNumber: '', legacyDocumentNumber: null, phone: '', purchaseCount: 0 });
  });

  it('adds to the balance the customer already has', async () => {
    const owing = legacyTenantCustomers.map((customer) => (customer.id === 'cust-andina' ? { ...customer, outstandingBalanceCop: 12_000 } : customer));
    const merged = await mergeLegacyCustomers(legacyTenantId, owing);
    expect(merged.find((customer) => customer.id === 'cust-andina')?.outstandingBalanceCop).toBe(42_000);
  });

  it('reads the imported documents oldest first, finding a customer by id or by imported id', async () => {
    const customers = await loadLegacyCustomers(legacyTenantId, legacyTenantCustomers);
    const receivables = await loadLegacyReceivables(legacyTenantId, customers);
    expect(receivables.map((receivable) => [receivable.id, receivable.customerId, receivable.customerName, receivable.customerDocumentNumber, receivable.balanceCop])).toEqual([
      ['doc-1', 'legacy-tornillo', 'Ferretería El Tornillo', 'Sin identificación', 50_000],
      ['doc-2', 'cust-andina', 'Comercial Andina', '900111222', 30_000],
    ]);
    expect(receivables[0]).toMatchObject({ saleId: '', issuedAt: '2024-01-15T12:00:00Z', dueAt: '', status: 'current', principalCop: 50_000 });
  });

  it('names a document of an unknown customer "Cliente histórico", without identification', async () => {
    const receivables = await loadLegacyReceivables(legacyTenantId, []);
    expect(receivables[0]).toMatchObject({ customerId: 'legacy-tornillo', customerName: 'Cliente histórico', customerDocumentNumber: 'Sin identificación' });
  });
});

describe('legacy reads that cannot be done', () => {
  it('leave another tenant’s customers as they are without reading anything', async () => {
    const tables = setFakeHostedTables(legacyTenantTables());
    expect(await mergeLegacyCustomers('tenant-other', legacyTenantCustomers)).toEqual(legacyTenantCustomers);
    expect(await loadLegacyReceivables('tenant-other', legacyTenantCustomers)).toEqual([]);
    expect(addLegacyBalances('tenant-other', legacyTenantCustomers, [{ customerId: 'cust-andina', balanceCop: 5 } as never])).toEqual(legacyTenantCustomers);
    expect(tables?.calls).toEqual([]);
  });

  it('say why without a hosted client', async () => {
    setFakeHostedTables(null);
    await expect(loadLegacyCustomers(legacyTenantId, [])).rejects.toThrow('No hay conexión con clientes heredados.');
    await expect(loadLegacyReceivables(legacyTenantId, [])).rejects.toThrow('No hay conexión con la cartera histórica.');
  });

  it.each([
    ['a database error keeps its message', { message: 'permiso denegado', code: '42501' }, 'permiso denegado'],
    ['a request without an answer gets ours', { message: 'TypeError: Failed to fetch', code: '' }, 'No pudimos cargar los clientes heredados.'],
  ])('customers: %s', async (_case, failure, shown) => {
    setFakeHostedTables({ ...legacyTenantTables(), failures: { velmora_legacy_customers: failure } });
    await expect(loadLegacyCustomers(legacyTenantId, [])).rejects.toThrow(shown);
  });

  it.each(['42P01', 'PGRST205'])('receivables: an absent table (%s) means none', async (code) => {
    setFakeHostedTables({ ...legacyTenantTables(), failures: { velmora_legacy_receivables: { message: 'no existe', code } } });
    expect(await loadLegacyReceivables(legacyTenantId, [])).toEqual([]);
  });

  it('receivables: any other error is raised with its message and code', async () => {
    setFakeHostedTables({ ...legacyTenantTables(), failures: { velmora_legacy_receivables: { message: 'tiempo agotado', code: '57014' } } });
    await expect(loadLegacyReceivables(legacyTenantId, [])).rejects.toMatchObject({ message: 'tiempo agotado', code: '57014' });
  });
});
