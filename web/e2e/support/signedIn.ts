import { test as base, type Page } from '@playwright/test';
import { callStandin, standinPublishableKey, type FixtureUser } from './standin';

// Opens a page of the app already signed in: a hosted session that the stand-in
// issues through its API is put where the hosted client keeps it, with the
// launch flag that a sign-in in this launch sets, so tests that only need a
// signed-in workspace do not type the sign-in. Tests of the sign-in itself type it.

// The storage keys of the hosted client (core/api/hostedSessionStorage.ts) and the gate (core/auth/authStorage.ts),
// both in the window's session storage.
const hostedSessionKey = 'tendral-pos:v1:hosted-session';
const launchFlagKey = 'tendral-pos:v1:desktop-launch-unlocked';

async function issuedSession(user: FixtureUser): Promise<unknown> {
  const response = await callStandin('/auth/v1/token?grant_type=password', {
    method: 'POST',
    headers: { apikey: standinPublishableKey, 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: user.email, password: user.password }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the session of ${user.email}: ${response.status}`);
  return response.json();
}

export type OpenSignedIn = (user: FixtureUser, path?: string) => Promise<void>;

/** Opens the path on the page signed in as the user; also for a page of a second browser context. */
export async function openSignedIn(page: Page, user: FixtureUser, path = '/'): Promise<void> {
  const session = await issuedSession(user);
  // Storage belongs to the origin, so write it from an empty page of the app's origin.
  const blank = '/__signed-in-blank';
  await page.route(blank, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>-</title>' }));
  await page.goto(blank);
  await page.evaluate(
    ({ keys, session }) => {
      sessionStorage.setItem(keys.session, JSON.stringify(session));
      sessionStorage.setItem(keys.launch, 'true');
    },
    { keys: { session: hostedSessionKey, launch: launchFlagKey }, session },
  );
  await page.unroute(blank);
  await page.goto(path);
}

export const test = base.extend<{ signedIn: OpenSignedIn }>({
  signedIn: async ({ page }, use) => {
    await use((user, path) => openSignedIn(page, user, path));
  },
});

export { expect } from '@playwright/test';
