import { createClient, type Session, type SupabaseClient } from '@supabase/supabase-js';
import { buildSettings } from '../config/buildSettings';

// One client of the hosted service per window; every Part takes the session from it.
// Its session lives in localStorage under this key, so that a sign-out can drop
// it locally when the hosted service cannot be reached.
export const hostedSessionStorageKey = 'tendral-pos:v1:hosted-session';

let hostedClient: SupabaseClient | null | undefined;

export function getSupabaseClient(): SupabaseClient | null {
  if (hostedClient !== undefined) return hostedClient;
  const { hostedProjectUrl, hostedPublishableKey } = buildSettings;
  hostedClient =
    hostedProjectUrl && hostedPublishableKey
      ? createClient(hostedProjectUrl, hostedPublishableKey, {
          auth: { autoRefreshToken: true, detectSessionInUrl: true, persistSession: true, storageKey: hostedSessionStorageKey },
        })
      : null;
  return hostedClient;
}

export async function readHostedSession(): Promise<Session | null> {
  const client = getSupabaseClient();
  if (!client) return null;
  const { data } = await client.auth.getSession();
  return data.session;
}
