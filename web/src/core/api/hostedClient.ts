import { createClient, type Session, type SupabaseClient } from '@supabase/supabase-js';
import { buildSettings } from '../config/buildSettings';
import { hostedSessionStorageKey, hostedSessionStore, removeSessionsOfEarlierBuilds } from './hostedSessionStorage';
import { hostedServiceConfigured } from './hostedSettings';

// One client of the hosted service per window; every subsystem takes the session from it.

let hostedClient: SupabaseClient | null | undefined;

function createHostedClient(): SupabaseClient {
  // The client is made once a launch, early: the place to clear what earlier builds left.
  removeSessionsOfEarlierBuilds(buildSettings.hostedProjectUrl);
  return createClient(buildSettings.hostedProjectUrl, buildSettings.hostedPublishableKey, {
    auth: {
      autoRefreshToken: true,
      detectSessionInUrl: true,
      persistSession: true,
      storage: hostedSessionStore(),
      storageKey: hostedSessionStorageKey,
    },
  });
}

export function getSupabaseClient(): SupabaseClient | null {
  if (hostedClient !== undefined) return hostedClient;
  hostedClient = hostedServiceConfigured() ? createHostedClient() : null;
  return hostedClient;
}

export async function readHostedSession(): Promise<Session | null> {
  const client = getSupabaseClient();
  if (!client) return null;
  const { data } = await client.auth.getSession();
  return data.session;
}
