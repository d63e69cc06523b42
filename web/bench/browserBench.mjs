// What the browser benchmarks share: the stand-in and the preview server of the e2e build on the
// suite's ports, a hosted session of the demo owner, and the figures they print.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defaultStandinOrigin } from './catalogFixture.mjs';

const webRoot = fileURLToPath(new URL('..', import.meta.url));
export const appOrigin = 'http://127.0.0.1:4173';
const fixture = JSON.parse(readFileSync(new URL('../../standin/fixtures/demo-tenant.json', import.meta.url), 'utf8'));
const owner = fixture.users[2];

function start(command, args, env = {}) {
  const child = spawn(command, args, { cwd: webRoot, env: { ...process.env, ...env }, stdio: ['ignore', 'ignore', 'inherit'], detached: true });
  return () => {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      // Already gone.
    }
  };
}

async function answers(url) {
  try {
    return (await fetch(url)).ok;
  } catch {
    return false;
  }
}

async function waitFor(url, timeoutMs = 120_000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (await answers(url)) return;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error(`${url} did not answer`);
}

/** Starts the stand-in (test controls on) and the preview of a fresh e2e build; answers the function that stops both. */
export async function startAppServers() {
  // A server left on these ports would answer in place of this build's and the figures would be its.
  for (const url of [`${defaultStandinOrigin}/health/live`, `${appOrigin}/e2e/harness/index.html`]) {
    if (await answers(url)) throw new Error(`${url} already answers: stop the server left on its port first`);
  }
  const stopStandin = start('node', ['../standin/src/server.mjs'], { STANDIN_PORT: '8787', STANDIN_TEST_CONTROLS: '1' });
  const stopPreview = start('sh', ['-c', 'npx vite build --mode e2e --logLevel warn && exec npx vite preview --mode e2e --host 127.0.0.1 --port 4173 --strictPort']);
  const stop = () => {
    stopPreview();
    stopStandin();
  };
  try {
    await waitFor(`${defaultStandinOrigin}/health/live`);
    await waitFor(`${appOrigin}/e2e/harness/index.html`, 180_000);
  } catch (error) {
    stop();
    throw error;
  }
  return stop;
}

/** A hosted session of the demo owner, to put where the app's client keeps it. */
export async function ownerSession() {
  const response = await fetch(`${defaultStandinOrigin}/auth/v1/token?grant_type=password`, {
    method: 'POST',
    headers: { apikey: fixture.publishableKey, 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: owner.email, password: owner.password }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the owner's session: ${response.status}`);
  return response.json();
}

/** A browser context signed in as the session, with this launch's unlock flag. */
export async function signedInContext(browser, session) {
  const context = await browser.newContext({ baseURL: appOrigin, viewport: { width: 1440, height: 900 }, acceptDownloads: true });
  await context.addInitScript((value) => {
    sessionStorage.setItem('tendral-pos:v1:hosted-session', JSON.stringify(value));
    sessionStorage.setItem('tendral-pos:v1:desktop-launch-unlocked', 'true');
  }, session);
  return context;
}

export const chromiumOptions = { executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu', '--no-first-run'] };

export const median = (sorted) => sorted[Math.floor(sorted.length / 2)];
export const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.ceil(sorted.length * share) - 1)];
export const verdict = (value, target) => (value <= target ? 'met' : 'MISSED');
