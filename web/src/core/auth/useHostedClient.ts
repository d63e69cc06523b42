import type { SupabaseClient } from '@supabase/supabase-js';
import { useCallback, useEffect, useState } from 'react';
import { loadHostedClient } from '../api/hostedClientLoader';
import { afterFirstPaint } from '../ui/afterFirstPaint';

/**
 * The client given, or else the hosted library's, which loads once the page has
 * drawn (or at once when `request` asks for it); `client` is undefined until then.
 */
export function useHostedClient(given: SupabaseClient | null | undefined) {
  const [loaded, setLoaded] = useState<SupabaseClient | null | undefined>(undefined);
  const request = useCallback(async (): Promise<SupabaseClient | null> => {
    if (given !== undefined) return given;
    const client = await loadHostedClient();
    setLoaded(client);
    return client;
  }, [given]);
  useEffect(() => {
    if (given === undefined) afterFirstPaint(() => void request());
  }, [given, request]);
  return { client: given !== undefined ? given : loaded, request };
}
