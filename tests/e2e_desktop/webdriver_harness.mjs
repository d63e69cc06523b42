// What the end-to-end scripts of the desktop program share: their command-line
// options, a throwaway home for the program, the stand-in of the remote
// services, WebKitWebDriver and its sessions, and the report of the checks.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

// "--name value" pairs.
export function readOptions(argv) {
  const options = {};
  for (let index = 0; index + 1 < argv.length; index += 2) options[argv[index].replace(/^--/, '')] = argv[index + 1];
  return options;
}

// A fresh home with its own XDG folders, so the program starts with no data of its own.
export function freshHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tendral-e2e-'));
  const dirs = { home, data: path.join(home, 'data'), cache: path.join(home, 'cache'), config: path.join(home, 'config') };
  for (const folder of [dirs.data, dirs.cache, dirs.config]) fs.mkdirSync(folder, { recursive: true });
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: dirs.data, XDG_CACHE_HOME: dirs.cache, XDG_CONFIG_HOME: dirs.config };
  return { dirs, env, remove: () => removeTree(home) };
}

// The program's web processes may still be writing their caches for a while after it exits,
// on a loaded machine for longer than one removal takes: each try walks the whole tree again,
// so files written meanwhile go too. A home left behind is only warned about: it is not a
// result of the checks.
async function removeTree(folder) {
  let lastFailure;
  const removed = () => {
    try {
      fs.rmSync(folder, { recursive: true, force: true });
      return true;
    } catch (failure) {
      lastFailure = failure;
      return false;
    }
  };
  await waitFor(removed, `the removal of ${folder}`).catch(() => console.warn(`warn - could not remove ${folder}: ${lastFailure.message}`));
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export async function waitFor(condition, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function startDriver(env) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: ['ignore', 'inherit', 'inherit'] });
  const base = `http://127.0.0.1:${port}`;
  const listening = () => fetch(`${base}/status`, { signal: AbortSignal.timeout(1000) }).then((r) => r.ok, () => false);
  try {
    await waitFor(listening, 'WebKitWebDriver to listen', 10000);
  } catch (failure) {
    driver.kill();
    throw failure;
  }
  return { driver, base };
}

// Runs `session` with the address of a fresh WebKitWebDriver (and its process) and
// stops the driver afterwards; a failure of the session itself is reported as a failed check.
export async function withDriver(env, fail, session) {
  const { driver, base } = await startDriver(env);
  try {
    await session(base, driver);
  } catch (failure) {
    fail('the session itself', failure);
  } finally {
    driver.kill();
  }
}

// Starts the stand-in of the remote services on the port of a loopback API origin, its
// tenant-support listener on the port of the support origin when one is given (outside CI
// one already listening there is used as it is); null for a remote origin.
export async function startStandIn(apiOrigin, server, supportOrigin) {
  if (!apiOrigin) return null;
  const address = new URL(apiOrigin);
  if (address.protocol !== 'http:' || !['127.0.0.1', 'localhost'].includes(address.hostname)) return null;
  const live = () => fetch(`${apiOrigin}/health/live`, { signal: AbortSignal.timeout(1000) }).then((r) => r.ok, () => false);
  if (!process.env.CI && (await live())) return { kill() {} };
  const supportPort = supportOrigin ? { STANDIN_TENANT_SUPPORT_PORT: new URL(supportOrigin).port || '80' } : {};
  const standIn = spawn(process.execPath, [server], {
    env: { ...process.env, STANDIN_PORT: address.port || '80', STANDIN_TEST_CONTROLS: '1', ...supportPort },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  let exited = false;
  standIn.once('exit', () => { exited = true; });
  try {
    await waitFor(async () => exited || (await live()), `the stand-in to start on ${apiOrigin}`, 10000);
  } catch (failure) {
    standIn.kill();
    throw failure;
  }
  if (exited) throw new Error(`the stand-in exited before listening on ${apiOrigin}`);
  return standIn;
}

// A session request for a program that does not allow automation hangs, hence the time-out.
async function call(base, method, route, body) {
  const answer = await fetch(base + route, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(60000),
  });
  const parsed = await answer.json();
  if (!answer.ok) throw new Error(`${method} ${route}: ${JSON.stringify(parsed.value)}`);
  return parsed.value;
}

// WebDriver's key for an element reference in its answers.
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// Workaround: without accelerated compositing, WebKitGTK's WebDriver answers a screenshot
// only after the page's next painted update, so a page with nothing to paint never
// answers. A corner pixel changing every frame, too faint to show in the image, paints
// until the screenshot is taken. Remove once a screenshot of a still page answers.
const keepPainting = `const pixel = document.createElement('div');
  pixel.id = '__screenshot-pixel';
  pixel.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;pointer-events:none;z-index:2147483647';
  document.documentElement.append(pixel);
  let odd = false;
  const paint = () => { odd = !odd; pixel.style.background = odd ? 'rgba(0,0,0,0.01)' : 'transparent'; pixel.frame = requestAnimationFrame(paint); };
  paint();
  return true;`;
const stopPainting = `const pixel = document.getElementById('__screenshot-pixel');
  if (pixel) { cancelAnimationFrame(pixel.frame); pixel.remove(); }
  return true;`;

// A session driving the program's own window; `ready` is a script that answers
// true once the embedded page has loaded.
export async function openSession(base, program, ready) {
  const created = await call(base, 'POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: program, args: [] } } },
  });
  const route = `/session/${created.sessionId}`;
  const element = (id) => ({
    type: (text) => call(base, 'POST', `${route}/element/${id}/value`, { text }),
    clear: () => call(base, 'POST', `${route}/element/${id}/clear`, {}),
    click: () => call(base, 'POST', `${route}/element/${id}/click`, {}),
    screenshot: () => call(base, 'GET', `${route}/element/${id}/screenshot`),
  });
  const session = {
    run: (script, ...args) => call(base, 'POST', `${route}/execute/sync`, { script, args }),
    invoke: (command, args) =>
      call(base, 'POST', `${route}/execute/async`, {
        script: `const done = arguments[arguments.length - 1];
          window.__TENDRAL_IPC__.invoke(arguments[0], arguments[1]).then((v) => done({ ok: v }), (e) => done({ err: e }));`,
        args: [command, args],
      }),
    find: async (selector) => element((await call(base, 'POST', `${route}/element`, { using: 'css selector', value: selector }))[elementKey]),
    // The element a script answers, for what a selector cannot say (a button by its text); null for none.
    pick: async (script, ...args) => {
      const picked = await call(base, 'POST', `${route}/execute/sync`, { script, args });
      return picked?.[elementKey] ? element(picked[elementKey]) : null;
    },
    screenshot: async () => {
      await call(base, 'POST', `${route}/execute/sync`, { script: keepPainting, args: [] });
      try {
        return await call(base, 'GET', `${route}/screenshot`);
      } finally {
        await call(base, 'POST', `${route}/execute/sync`, { script: stopPainting, args: [] });
      }
    },
    windowRect: () => call(base, 'GET', `${route}/window/rect`),
    setWindowRect: (rect) => call(base, 'POST', `${route}/window/rect`, rect),
    close: () => call(base, 'DELETE', route),
  };
  // The first command waits for the initial load; the module script may still be on its way.
  await waitFor(() => session.run(ready), 'the page to load');
  return session;
}

// Runs named checks, reports each one and remembers the failures.
export function checkReport() {
  const failures = [];
  return {
    async check(name, body) {
      try {
        await body();
        console.log(`ok   - ${name}`);
      } catch (failure) {
        failures.push(name);
        console.log(`FAIL - ${name}\n       ${String(failure.stack || failure).split('\n').join('\n       ')}`);
      }
    },
    fail(name, failure) {
      failures.push(name);
      console.log(`FAIL - ${name}\n       ${failure.stack || failure}`);
    },
    finish(what) {
      console.log(failures.length === 0 ? `all ${what} checks passed` : `${failures.length} ${what} check(s) failed`);
      process.exit(failures.length === 0 ? 0 : 1);
    },
  };
}

export function keepScreenshot(folder, name, base64) {
  const png = Buffer.from(base64, 'base64');
  fs.writeFileSync(path.join(folder, name), png);
  return png;
}
