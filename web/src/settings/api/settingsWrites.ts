// The writes of the business profile and the four catalogues. Always online: the server checks
// who may change what, and no other screen may see a catalogue the server has not accepted.
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { withBillingProfileDefaults, type BillingProfile } from '../../core/records/billingProfile';
import type { CatalogKind, CatalogOption } from '../../core/records/bootstrapRecords';

export async function saveBillingProfile(profile: BillingProfile, tenantId: string): Promise<BillingProfile> {
  const answer = await apiWrite<{ billingProfile: Partial<BillingProfile> }>('PUT', '/v1/settings/billing-profile', tenantId, profile);
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial']);
  return withBillingProfileDefaults(answer.billingProfile);
}

// Locations live in the inventory bootstrap: without its invalidation a new bodega would be
// missing from this window's stock pages, and from this list, until that cache expires.
function invalidateListsOf(kind: CatalogKind, tenantId: string): void {
  if (kind === 'locations') invalidateInventoryBootstrap(tenantId);
  invalidateCommercialBootstrap(tenantId);
}

export async function createCatalogOption(kind: CatalogKind, name: string, tenantId: string): Promise<CatalogOption> {
  const answer = await apiWrite<{ option: CatalogOption }>('POST', `/v1/settings/${kind}`, tenantId, { name });
  invalidateListsOf(kind, tenantId);
  return answer.option;
}

export async function setCatalogOptionActive(kind: CatalogKind, id: string, active: boolean, tenantId: string): Promise<CatalogOption> {
  const answer = await apiWrite<{ option: CatalogOption }>('PUT', `/v1/settings/${kind}/${encodeURIComponent(id)}/active`, tenantId, { active });
  invalidateListsOf(kind, tenantId);
  publishDataChange(tenantId, kind === 'locations' ? ['commercial', 'inventory'] : ['commercial']);
  return answer.option;
}
