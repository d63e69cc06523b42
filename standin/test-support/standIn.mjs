import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { after, before, beforeEach } from 'node:test';
import { fileURLToPath } from 'node:url';

// Starts real stand-in processes for the stand-in's own tests and speaks to
// them as the web application does. Kept out of test/, where every file is
// run as a test.

const server = fileURLToPath(new URL('../src/server.mjs', import.meta.url));
export const fixture = JSON.parse(readFileSync(new URL('../fixtures/demo-tenant.json', import.meta.url), 'utf8'));
export const [demoTenant, otherTenant] = fixture.tenants;

const started = [];
// The tenant-support origin of each started stand-in, by its main origin.
const tenantSupportOrigins = new Map();

export const tenantSupportOriginOf = (origin) => tenantSupportOrigins.get(origin);

// Starts a stand-in on free ports and answers its main origin once both listen
// (the tenant-support one through tenantSupportOriginOf).
// Without STANDIN_TEST_CONTROLS in extraEnv the controls stay off.
export function startStandIn(extraEnv = {}) {
  const env = { ...process.env, STANDIN_PORT: '0', STANDIN_TENANT_SUPPORT_PORT: '0', ...extraEnv };
  if (!('STANDIN_TEST_CONTROLS' in extraEnv)) delete env.STANDIN_TEST_CONTROLS;
  const child = spawn(process.execPath, [server], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  started.push(child);
  return new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`the stand-in exited with ${code}`)));
    let tenantSupportOrigin;
    createInterface({ input: child.stdout }).on('line', (line) => {
      tenantSupportOrigin ??= /tenant-support stand-in answering on (http:\/\/\S+)/.exec(line)?.[1];
      const origin = /listening on (http:\/\/\S+)/.exec(line)?.[1];
      if (!origin) return;
      tenantSupportOrigins.set(origin, tenantSupportOrigin);
      resolve(origin);
    });
  });
}

export function stopStandIns() {
  for (const child of started.splice(0)) child.kill();
}

async function answerOf(response) {
  const text = await response.text();
  return { status: response.status, body: text ? JSON.parse(text) : undefined };
}

// The access token of a fixture user signed in by username.
export async function accessTokenOf(origin, username) {
  const user = fixture.users.find((entry) => entry.username === username);
  const login = await fetch(`${origin}/v1/auth/username-login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ username, password: user.password }),
  });
  return (await login.json()).accessToken;
}

// A user of the fixture signed in by username, calling the remote API server
// and the hosted tables with its token.
export async function signIn(origin, username) {
  const accessToken = await accessTokenOf(origin, username);
  const call = (method, address, extraHeaders, body) =>
    fetch(address, {
      method,
      headers: { Authorization: `Bearer ${accessToken}`, 'Content-Type': 'application/json', ...extraHeaders },
      body: body === undefined ? undefined : JSON.stringify(body),
    }).then(answerOf);
  // Storage objects travel as raw bytes; the answer keeps them as a Buffer.
  const storage = async (method, objectPath, headers = {}, bytes = undefined) => {
    const response = await fetch(`${origin}/storage/v1/object/${objectPath}`, {
      method,
      headers: { Authorization: `Bearer ${accessToken}`, apikey: fixture.publishableKey, ...headers },
      body: bytes,
    });
    return { status: response.status, contentType: response.headers.get('content-type'), bytes: Buffer.from(await response.arrayBuffer()) };
  };
  return {
    storage,
    api: (method, path, tenantId, body) => call(method, `${origin}${path}`, { 'x-tenant-id': tenantId }, body),
    rest: (method, path, body) => call(method, `${origin}/rest/v1/${path}`, { apikey: fixture.publishableKey }, body),
    // With the headers of a request such as `.select().single()` after a write.
    restWith: (method, path, headers, body) => call(method, `${origin}/rest/v1/${path}`, { apikey: fixture.publishableKey, ...headers }, body),
  };
}

// One stand-in for a test file, its controls on, set back to the fixture before
// every test with the named users signed in afresh. The users answer as
// handles that always call with the current sign-in.
export function standInResetForEachTest(...usernames) {
  const standIn = { origin: undefined, users: [] };
  const signedIn = new Map();
  before(async () => {
    standIn.origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
  });
  beforeEach(async () => {
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST' });
    for (const username of usernames) signedIn.set(username, await signIn(standIn.origin, username));
  });
  after(stopStandIns);
  standIn.users = usernames.map((username) => ({
    api: (...args) => signedIn.get(username).api(...args),
    rest: (...args) => signedIn.get(username).rest(...args),
    restWith: (...args) => signedIn.get(username).restWith(...args),
    storage: (...args) => signedIn.get(username).storage(...args),
  }));
  return standIn;
}
