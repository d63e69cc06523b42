import type { SupabaseClient } from '@supabase/supabase-js';

// The hosted client's library is most of the application's script: the sign-in
// is drawn without it, and it follows, or comes at once when something needs it.
let loading: Promise<SupabaseClient | null> | null = null;

export function loadHostedClient(): Promise<SupabaseClient | null> {
  loading ??= import('./hostedClient').then((module) => module.getSupabaseClient());
  return loading;
}
