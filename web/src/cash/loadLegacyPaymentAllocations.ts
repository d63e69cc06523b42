import { PostgrestError } from '@supabase/supabase-js';
import { getSupabaseClient } from '../core/api/hostedClient';
import type { LegacyAllocationRow } from './customers/portfolioRecords';
import { isAbsentTableError } from './hostedErrors';
import { isLegacyDataTenant } from './legacyIdentity';
import { legacyTexts } from './legacyTexts';

/** How the imported payments were spread over the imported documents; other tenants have none and read nothing. */
export async function loadLegacyPaymentAllocations(tenantId: string): Promise<LegacyAllocationRow[]> {
  if (!isLegacyDataTenant(tenantId)) return [];
  const client = getSupabaseClient();
  if (!client) throw new Error(legacyTexts.allocationsOffline);
  const { data, error } = await client.from('velmora_legacy_payment_allocations').select('payment_id,receivable_id,amount_cop').eq('tenant_id', tenantId);
  if (error) {
    if (isAbsentTableError(error)) return [];
    throw new PostgrestError(error);
  }
  return (data ?? []) as LegacyAllocationRow[];
}
