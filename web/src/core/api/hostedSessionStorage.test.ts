import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A hosted project as a deployment names it, so that the library's default key has its usual form.
vi.mock('../config/buildSettings', async (original) => {
  const actual = await original<typeof import('../config/buildSettings')>();
  return {
    ...actual,
    buildSettings: { ...actual.buildSettings, hostedProjectUrl: 'https://abcdefgh.supabase.co', hostedPublishableKey: 'publishable' },
  };
});

const sessionKey = 'tendral-pos:v1:hosted-session';
const userId = '6f1d2c4e-8b7a-4c1e-9f3a-2d5b8e7c1a03';

function base64Url(value: object): string {
  return btoa(JSON.stringify(value)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_');
}

// An access token the library accepts without renewing it: a JWT of this user, valid for an hour.
const accessToken = [base64Url({ alg: 'HS256', typ: 'JWT' }), base64Url({ sub: userId, exp: Math.floor(Date.now() / 1000) + 3600, role: 'authenticated' }), 'c2lnbmF0dXJh'].join('.');
const refreshToken = 'refresh-token-del-turno';

// The hosted service as far as these calls reach it: the user behind a token, and the sign-out.
function hostedService(logout: () => Promise<Response>) {
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string) => {
      const path = new URL(url).pathname;
      if (path === '/auth/v1/user') return new Response(JSON.stringify({ id: userId, aud: 'authenticated', email: 'caja@demo.tendral.test', app_metadata: {}, user_metadata: {}, created_at: '' }));
      if (path === '/auth/v1/logout') return logout();
      return new Response('{}', { status: 404 });
    }),
  );
}

async function freshClient() {
  vi.resetModules();
  const { getSupabaseClient } = await import('./hostedClient');
  const client = getSupabaseClient()!;
  await client.auth.stopAutoRefresh();
  return client;
}

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => vi.unstubAllGlobals());

describe('the hosted session', () => {
  it('lives in the window\'s session storage, never in localStorage, and goes at sign-out', async () => {
    hostedService(async () => new Response(null, { status: 204 }));
    const client = await freshClient();
    const { error } = await client.auth.setSession({ access_token: accessToken, refresh_token: refreshToken });
    expect(error).toBeNull();

    const stored = sessionStorage.getItem(sessionKey) ?? '';
    expect(stored).toContain(accessToken);
    expect(stored).toContain(refreshToken);
    expect(JSON.stringify({ ...localStorage })).not.toContain(refreshToken);

    await client.auth.signOut({ scope: 'local' });
    expect(sessionStorage.getItem(sessionKey)).toBeNull();
  });

  it('is dropped in the window when the sign-out gets no answer', async () => {
    const { dropHostedSession } = await import('./hostedSessionStorage');
    hostedService(async () => {
      throw new TypeError('Failed to fetch');
    });
    const client = await freshClient();
    await client.auth.setSession({ access_token: accessToken, refresh_token: refreshToken });
    const { error } = await client.auth.signOut({ scope: 'local' });
    // The library keeps the session when the service cannot be reached: the gate drops it itself.
    expect(error).not.toBeNull();
    dropHostedSession();
    expect((await client.auth.getSession()).data.session).toBeNull();
  });

  it('left in localStorage by earlier builds is removed when the client is made, and nothing else there', async () => {
    const earlier = JSON.stringify({ access_token: accessToken, refresh_token: refreshToken });
    localStorage.setItem(sessionKey, earlier);
    localStorage.setItem('sb-abcdefgh-auth-token', earlier);
    localStorage.setItem('tendral-pos:v1:remembered-login', 'caja');
    hostedService(async () => new Response(null, { status: 204 }));

    const client = await freshClient();
    expect({ ...localStorage }).toEqual({ 'tendral-pos:v1:remembered-login': 'caja' });
    // Nor is the earlier session taken over for this window.
    expect((await client.auth.getSession()).data.session).toBeNull();
  });
});
