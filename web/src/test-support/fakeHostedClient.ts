// Stands in for the hosted client module in unit tests: the signed-in session is set by the test.
import type { Session } from '@supabase/supabase-js';

let session: Session | null = null;

export function fakeSession(userId: string, accessToken = `token-of-${userId}`, expiresAt = 2_000_000_000): Session {
  return {
    access_token: accessToken,
    refresh_token: 'refresh',
    expires_in: 3600,
    expires_at: expiresAt,
    token_type: 'bearer',
    user: { id: userId, aud: 'authenticated', app_metadata: {}, user_metadata: {}, created_at: '' },
  } as Session;
}

export function setHostedSession(next: Session | null): void {
  session = next;
}

const client = { auth: { getSession: async () => ({ data: { session }, error: null }) } };

export function getSupabaseClient() {
  return client;
}

export async function readHostedSession(): Promise<Session | null> {
  return session;
}
