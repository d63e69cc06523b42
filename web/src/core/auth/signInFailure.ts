import { isAuthRetryableFetchError } from '@supabase/supabase-js';
import { ApiNetworkError, ApiResponseError } from '../api/apiErrors';

export type SignInFailure = 'refused' | 'unreachable';

// A gateway that answers for a service behind it that is not there.
const serviceAwayStatuses = new Set([502, 503, 504]);

/**
 * Whether a failed sign-in never got a verdict on the credentials: no answer
 * came (a network failure), or a gateway said the service is away. Only a
 * verdict may read as a wrong password.
 */
export function signInFailureOf(error: unknown): SignInFailure {
  if (error instanceof ApiNetworkError) return 'unreachable';
  if (error instanceof ApiResponseError && serviceAwayStatuses.has(error.status)) return 'unreachable';
  if (isAuthRetryableFetchError(error) && (error.status === 0 || serviceAwayStatuses.has(error.status ?? 0))) return 'unreachable';
  return 'refused';
}
