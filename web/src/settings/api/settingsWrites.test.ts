import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { billingProfileDefaults } from '../../core/records/billingProfile';
import type { CatalogKind } from '../../core/records/bootstrapRecords';
import { createCatalogOption, saveBillingProfile, setCatalogOptionActive } from './settingsWrites';

// What each write makes stale, here and in the other windows of the tenant.
vi.mock('../../core/api/apiRequest', () => ({ apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: vi.fn(), invalidateInventoryBootstrap: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));

const tenantId = 'tenant-demo';
const option = { id: 'option-1', name: 'Nequi', isDefault: false };

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(apiWrite).mockResolvedValue({ option });
});

describe('the catalogue writes', () => {
  it.each<[CatalogKind, boolean]>([
    ['locations', true],
    ['branches', false],
    ['sellers', false],
    ['payment-methods', false],
  ])('creating in %s invalidates the inventory bootstrap: %s', async (kind, inventoryToo) => {
    await expect(createCatalogOption(kind, 'Nequi', tenantId)).resolves.toEqual(option);
    expect(apiWrite).toHaveBeenCalledWith('POST', `/v1/settings/${kind}`, tenantId, { name: 'Nequi' });
    expect(invalidateCommercialBootstrap).toHaveBeenCalledWith(tenantId);
    expect(vi.mocked(invalidateInventoryBootstrap).mock.calls.length > 0).toBe(inventoryToo);
    expect(publishDataChange).not.toHaveBeenCalled();
  });

  it.each<[CatalogKind, string[]]>([
    ['locations', ['commercial', 'inventory']],
    ['payment-methods', ['commercial']],
  ])('a removal in %s announces %j', async (kind, topics) => {
    await setCatalogOptionActive(kind, 'option/1', false, tenantId);
    expect(apiWrite).toHaveBeenCalledWith('PUT', `/v1/settings/${kind}/option%2F1/active`, tenantId, { active: false });
    expect(invalidateCommercialBootstrap).toHaveBeenCalledWith(tenantId);
    expect(vi.mocked(invalidateInventoryBootstrap).mock.calls.length > 0).toBe(kind === 'locations');
    expect(publishDataChange).toHaveBeenCalledWith(tenantId, topics);
  });

  it('a refused write makes nothing stale', async () => {
    vi.mocked(apiWrite).mockRejectedValue(new Error('Ya existe una opción con ese nombre.'));
    await expect(createCatalogOption('locations', 'Bodega principal', tenantId)).rejects.toThrow('Ya existe');
    expect(invalidateInventoryBootstrap).not.toHaveBeenCalled();
    expect(invalidateCommercialBootstrap).not.toHaveBeenCalled();
  });
});

describe('the profile write', () => {
  it('sends the whole profile and answers it complete', async () => {
    vi.mocked(apiWrite).mockResolvedValue({ billingProfile: { businessName: 'Tienda Demo S.A.S.' } });
    const profile = { ...billingProfileDefaults, tradeName: 'Donde Ana' };
    const saved = await saveBillingProfile(profile, tenantId);
    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/billing-profile', tenantId, profile);
    expect(saved).toMatchObject({ businessName: 'Tienda Demo S.A.S.', remittancePrefix: 'REM' });
    expect(invalidateCommercialBootstrap).toHaveBeenCalledWith(tenantId);
    expect(publishDataChange).toHaveBeenCalledWith(tenantId, ['commercial']);
  });
});
