import { getSupabaseClient } from '../../../core/api/hostedClient';

/**
 * Whether the signed-in user may void portfolio payments in this tenant, as the hosted service
 * decides. Without a hosted client nobody may; a refused or lost check throws.
 */
export async function readVoidPermission(tenantId: string): Promise<boolean> {
  const client = getSupabaseClient();
  if (!tenantId || !client) return false;
  const { data, error } = await client.rpc('can_void_portfolio_payment_v1', { p_tenant_id: tenantId });
  if (error) throw new Error(error.message);
  return data === true;
}
