import { createClient, type Session, type SupabaseClient } from '@supabase/supabase-js';
import { buildSettings } from '../config/buildSettings';
import { hostedServiceConfigured, hostedSessionStorageKey } from './hostedSettings';

// One client of the hosted service per window; every subsystem takes the session from it.

let hostedClient: SupabaseClient | null | undefined;

export function getSupabaseClient(): SupabaseClient | null {
  if (hostedClient !== undefined) return hostedClient;
  hostedClient = hostedServiceConfigured()
    ? createClient(buildSettings.hostedProjectUrl, buildSettings.hostedPublishableKey, {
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
