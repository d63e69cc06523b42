import { buildSettings } from '../config/buildSettings';

export interface UsernameTokens {
  accessToken: string;
  refreshToken: string;
}

// The remote API server's sign-in for accounts known by a username; sent
// without the access headers, since there is no session yet.
export async function usernameLogin(username: string, password: string): Promise<UsernameTokens> {
  const response = await fetch(`${buildSettings.remoteApiBaseUrl}/v1/auth/username-login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ password, username }),
  });
  if (response.status < 200 || response.status > 299) throw new Error(`username sign-in answered ${response.status}`);
  const body = (await response.json()) as Partial<Record<keyof UsernameTokens, unknown>> | null;
  if (typeof body?.accessToken !== 'string' || typeof body.refreshToken !== 'string') {
    throw new Error('username sign-in answered without tokens');
  }
  return { accessToken: body.accessToken, refreshToken: body.refreshToken };
}
