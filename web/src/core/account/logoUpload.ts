import type { SupabaseClient } from '@supabase/supabase-js';
import { logoAddressSeconds, logoBucket } from '../theme/logoFile';
import type { TenantBranding } from '../theme/tenantBranding';
import { accountTexts } from './accountTexts';

/** Uploads a new logo, makes it the tenant's and returns the branding that shows it, or the text of the step that failed. */
export async function uploadTenantLogo(
  client: SupabaseClient,
  file: File,
  context: { tenantId: string; userId: string; branding: TenantBranding },
): Promise<{ branding: TenantBranding } | { problem: string }> {
  const path = `${context.tenantId}/logos/${crypto.randomUUID()}`;
  // The raw bytes with the file's own type (a Blob body would travel as a form).
  const upload = await client.storage
    .from(logoBucket)
    .upload(path, await file.arrayBuffer(), { cacheControl: '3600', contentType: file.type, upsert: false });
  if (upload.error) return { problem: accountTexts.logoUploadFailed };
  const update = await client.from('tenant_branding').update({ logo_path: path, updated_by: context.userId }).eq('tenant_id', context.tenantId);
  if (update.error) return { problem: accountTexts.logoActivateFailed };
  const signed = await client.storage.from(logoBucket).createSignedUrl(path, logoAddressSeconds);
  if (signed.error || !signed.data?.signedUrl) return { problem: accountTexts.logoAddressFailed };
  return { branding: { ...context.branding, logoPath: path, logoUrl: signed.data.signedUrl } };
}
