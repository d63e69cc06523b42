import { ApiNetworkError, ApiResponseError } from '../api/apiErrors';
import { buildSettings } from '../config/buildSettings';

export interface UsernameTokens {
  accessToken: string;
  refreshToken: string;
}

// fetch rejects with a TypeError, also while reading the body, when no (whole) answer came.
async function answerOf(request: () => Promise<Response>): Promise<{ status: number; text: string }> {
  try {
    const response = await request();
    return { status: response.status, text: await response.text() };
  } catch (error) {
    throw error instanceof TypeError ? new ApiNetworkError() : error;
  }
}

function tokensOf(text: string): Partial<Record<keyof UsernameTokens, unknown>> | null {
  try {
    return JSON.parse(text) as Partial<Record<keyof UsernameTokens, unknown>> | null;
  } catch {
    return null;
  }
}

// The remote API server's sign-in for accounts known by a username; sent
// without the access headers, since there is no session yet. A server that
// could not be reached fails with `ApiNetworkError`, a refusal with its status.
export async function usernameLogin(username: string, password: string): Promise<UsernameTokens> {
  const { status, text } = await answerOf(() =>
    fetch(`${buildSettings.remoteApiBaseUrl}/v1/auth/username-login`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ password, username }),
    }),
  );
  if (status < 200 || status > 299) throw new ApiResponseError(status, `username sign-in answered ${status}`);
  const body = tokensOf(text);
  if (typeof body?.accessToken !== 'string' || typeof body.refreshToken !== 'string') {
    throw new Error('username sign-in answered without tokens');
  }
  return { accessToken: body.accessToken, refreshToken: body.refreshToken };
}
