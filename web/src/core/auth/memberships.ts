import type { SupabaseClient } from '@supabase/supabase-js';
import { brandingFromRow, withSignedLogo } from '../theme/brandTheme';
import { logoAddressSeconds, logoBucket } from '../theme/logoFile';
import type { TenantMembership } from './tenantSession';

function firstOf(value: unknown): unknown {
  return Array.isArray(value) ? value[0] : value;
}

/** The memberships of `tenant_memberships` rows; rows without a role, tenant id or tenant name are left out. */
export function membershipsFromRows(rows: unknown): TenantMembership[] {
  if (!Array.isArray(rows)) return [];
  const memberships: TenantMembership[] = [];
  for (const row of rows as Record<string, unknown>[]) {
    const tenant = firstOf(row?.tenants) as Record<string, unknown> | null | undefined;
    if (typeof row?.role_key !== 'string' || typeof row.tenant_id !== 'string') continue;
    if (typeof tenant?.display_name !== 'string') continue;
    memberships.push({
      tenantId: row.tenant_id,
      tenantName: tenant.display_name,
      role: row.role_key,
      canManageBrand: false,
      branding: brandingFromRow(tenant.tenant_branding, tenant.display_name),
    });
  }
  return memberships;
}

/** The stored choice when it names one of the memberships, else the first membership. */
export function chooseTenant(memberships: readonly TenantMembership[], storedTenantId: string | null): string {
  return memberships.some((entry) => entry.tenantId === storedTenantId) ? storedTenantId! : memberships[0]!.tenantId;
}

export async function readMemberships(client: SupabaseClient, userId: string): Promise<TenantMembership[]> {
  const { data, error } = await client
    .from('tenant_memberships')
    .select('role_key, tenant_id, tenants(display_name, tenant_branding(*))')
    .eq('user_id', userId)
    .eq('status', 'active');
  if (error) throw error;
  return membershipsFromRows(data);
}

async function rolesThatManage(client: SupabaseClient, roles: string[]): Promise<Set<string> | null> {
  const { data, error } = await client
    .from('role_permissions')
    .select('role_key')
    .eq('permission_key', 'tenant.manage')
    .in('role_key', roles);
  if (error) return null;
  return new Set((data ?? []).map((row: { role_key: unknown }) => String(row.role_key)));
}

async function signedLogo(client: SupabaseClient, membership: TenantMembership): Promise<TenantMembership> {
  const path = membership.branding.logoPath;
  if (!path) return membership;
  try {
    const { data } = await client.storage.from(logoBucket).createSignedUrl(path, logoAddressSeconds);
    return { ...membership, branding: withSignedLogo(membership.branding, data?.signedUrl) };
  } catch {
    return membership;
  }
}

/**
 * The brand rights and logo addresses of the memberships, asked at the same time.
 * Owners may always manage their brand; other roles when the permission read
 * succeeded and granted them "tenant.manage".
 */
export async function withAccessDetails(client: SupabaseClient, memberships: TenantMembership[]): Promise<TenantMembership[]> {
  const roles = [...new Set(memberships.map((entry) => entry.role))];
  const [managing, signed] = await Promise.all([
    rolesThatManage(client, roles),
    Promise.all(memberships.map((entry) => signedLogo(client, entry))),
  ]);
  return signed.map((entry) => ({
    ...entry,
    canManageBrand: entry.role === 'owner' || (managing?.has(entry.role) ?? false),
  }));
}
