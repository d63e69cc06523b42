import { invalidateCommercialBootstrap } from '../core/api/bootstrapCaches';
import { getSupabaseClient } from '../core/api/hostedClient';
import { publishDataChange } from '../core/bus/dataChangeBus';
import type { Customer, CustomerForm } from './customerRecord';
import { hostedErrorText } from './hostedErrors';
import { isLegacyDataTenant } from './legacyIdentity';
import { legacyTexts } from './legacyTexts';

/**
 * Completes an imported customer as an ordinary one of the tenant (its imported balances and
 * documents stay as they are) and returns the ordinary customer.
 */
export async function linkLegacyCustomer(tenantId: string, legacyProfileId: string, form: CustomerForm): Promise<{ customer: Customer }> {
  if (!isLegacyDataTenant(tenantId)) throw new Error(legacyTexts.linkOtherTenant);
  const client = getSupabaseClient();
  if (!client) throw new Error(legacyTexts.linkOffline);
  const { data, error } = await client.rpc('link_velmora_legacy_invoice_customer', {
    p_tenant_id: tenantId,
    p_profile_id: legacyProfileId,
    p_customer: form,
  });
  if (error || !data) throw new Error(hostedErrorText(error, legacyTexts.linkFailed));
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial', 'portfolio']);
  return { customer: data as Customer };
}
