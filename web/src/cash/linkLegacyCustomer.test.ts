import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../test-support/fakeHostedTables';
import { legacyTenantId } from '../test-support/legacyTenantData';
import type { CustomerForm } from './customerRecord';
import { linkLegacyCustomer } from './linkLegacyCustomer';

const effects = vi.hoisted(() => ({ invalidated: [] as string[], published: [] as unknown[] }));

vi.mock('../core/api/hostedClient', () => import('../test-support/fakeHostedTables'));
vi.mock('../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));
vi.mock('../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: (tenantId: string) => effects.invalidated.push(tenantId) }));
vi.mock('../core/bus/dataChangeBus', () => ({ publishDataChange: (tenantId: string, topics: string[]) => effects.published.push([tenantId, topics]) }));

const form: CustomerForm = {
  name: 'Ferretería El Tornillo',
  documentNumber: '901222333',
  phone: '',
  email: '',
  address: 'Carrera 50 # 10-20',
  city: 'Medellín',
  country: 'Colombia',
};

beforeEach(() => {
  effects.invalidated.length = 0;
  effects.published.length = 0;
});

describe('linkLegacyCustomer', () => {
  it('completes the imported customer, then refreshes the commercial data and announces it', async () => {
    const linked = { id: 'cust-new', ...form, outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 };
    const tables = setFakeHostedTables({ procedures: { link_velmora_legacy_invoice_customer: () => ({ data: linked, error: null }) } });
    await expect(linkLegacyCustomer(legacyTenantId, 'legacy-tornillo', form)).resolves.toEqual({ customer: linked });
    expect(tables?.calls).toEqual([
      { name: 'link_velmora_legacy_invoice_customer', args: { p_tenant_id: legacyTenantId, p_profile_id: 'legacy-tornillo', p_customer: form } },
    ]);
    expect(effects.invalidated).toEqual([legacyTenantId]);
    expect(effects.published).toEqual([[legacyTenantId, ['commercial', 'portfolio']]]);
  });

  it.each([
    ['another tenant', 'tenant-other', {}, 'Este cliente no corresponde a este negocio.'],
    ['no hosted client', legacyTenantId, null, 'Conéctate para completar este cliente.'],
    ['a refusal of the procedure', legacyTenantId, { message: 'El perfil ya está vinculado.', code: 'P0001' }, 'El perfil ya está vinculado.'],
    ['no answer', legacyTenantId, { message: 'TypeError: Failed to fetch', code: '' }, 'No pudimos completar el cliente. Intenta de nuevo.'],
  ])('refuses with %s, changing nothing', async (_case, tenantId, outcome, shown) => {
    const tables = setFakeHostedTables(
      outcome === null ? null : { procedures: { link_velmora_legacy_invoice_customer: () => ({ data: null, error: 'code' in outcome ? outcome : null }) } },
    );
    await expect(linkLegacyCustomer(tenantId, 'legacy-tornillo', form)).rejects.toThrow(shown);
    if (tenantId !== legacyTenantId) expect(tables?.calls).toEqual([]);
    expect(effects.invalidated).toEqual([]);
    expect(effects.published).toEqual([]);
  });
});
