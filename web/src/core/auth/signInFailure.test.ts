import { AuthApiError, AuthRetryableFetchError } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { ApiNetworkError, ApiResponseError } from '../api/apiErrors';
import { signInFailureOf } from './signInFailure';

describe('a failed sign-in', () => {
  it.each([
    { case: 'hosted sign-in without an answer', error: new AuthRetryableFetchError('Failed to fetch', 0), failure: 'unreachable' },
    { case: 'hosted service behind a gateway that is away', error: new AuthRetryableFetchError('Bad gateway', 503), failure: 'unreachable' },
    { case: 'hosted service that failed itself', error: new AuthRetryableFetchError('Internal', 500), failure: 'refused' },
    { case: 'hosted refusal of the credentials', error: new AuthApiError('Invalid login credentials', 400, 'invalid_credentials'), failure: 'refused' },
    { case: 'username sign-in without an answer', error: new ApiNetworkError(), failure: 'unreachable' },
    { case: 'username sign-in behind a gateway that is away', error: new ApiResponseError(502, 'x'), failure: 'unreachable' },
    { case: 'username refusal', error: new ApiResponseError(401, 'x'), failure: 'refused' },
    { case: 'answer without tokens', error: new Error('username sign-in answered without tokens'), failure: 'refused' },
  ])('$case: $failure', ({ error, failure }) => {
    expect(signInFailureOf(error)).toBe(failure);
  });
});
