// End-to-end test of the desktop program in its real WebKitGTK window.
//
// Starts WebKitWebDriver, which launches the test flavour of the program (the
// same shell code, with a probe page embedded and automation allowed), and
// checks the window from inside the page. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node desktop_e2e.mjs --program P --artifacts DIR
// Everything the program writes goes to a temporary home that is removed at the end.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const options = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, item, index, all) => (index % 2 === 0 ? [...pairs, [item.replace(/^--/, ''), all[index + 1]]] : pairs), []),
);
const program = path.resolve(options.program);
// The API origin the program was built with; when it is this machine, the stand-in is started there.
const apiOrigin = options['api-origin'];
const standInServer = options.standin && path.resolve(options.standin);
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });

const home = fs.mkdtempSync(path.join(os.tmpdir(), 'tendral-e2e-'));
const dirs = {
  data: path.join(home, 'data'),
  cache: path.join(home, 'cache'),
  config: path.join(home, 'config'),
  downloads: path.join(home, 'Descargas'),
  printed: path.join(home, 'ticket.pdf'),
  opened: path.join(home, 'opened-urls.txt'),
};
for (const folder of [dirs.data, dirs.cache, dirs.config, path.join(dirs.data, 'applications')]) {
  fs.mkdirSync(folder, { recursive: true });
}
fs.writeFileSync(path.join(dirs.config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Descargas"\n');
// A stand-in default browser: GIO hands it the address, it writes it down.
const browser = path.join(home, 'fake-browser.sh');
fs.writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${dirs.opened}'\n`, { mode: 0o755 });
fs.writeFileSync(
  path.join(dirs.data, 'applications', 'fake-browser.desktop'),
  `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;\n`,
);
fs.writeFileSync(path.join(dirs.config, 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n');

const programEnv = {
  ...process.env,
  HOME: home,
  XDG_DATA_HOME: dirs.data,
  XDG_CACHE_HOME: dirs.cache,
  XDG_CONFIG_HOME: dirs.config,
  TENDRAL_TEST_PRINT_TO: dirs.printed,
};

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

async function startDriver() {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env: programEnv, stdio: ['ignore', 'inherit', 'inherit'] });
  const base = `http://127.0.0.1:${port}`;
  for (let attempt = 0; attempt < 200; attempt += 1) {
    try {
      const answer = await fetch(`${base}/status`, { signal: AbortSignal.timeout(1000) });
      if (answer.ok) return { driver, base };
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  driver.kill();
  throw new Error('WebKitWebDriver did not start');
}

// Starts the stand-in of the remote services on the port of a loopback API origin
// (outside CI one already listening there is used as it is); null for a remote origin.
async function startStandIn() {
  if (!apiOrigin) return null;
  const address = new URL(apiOrigin);
  if (address.protocol !== 'http:' || !['127.0.0.1', 'localhost'].includes(address.hostname)) return null;
  const live = () => fetch(`${apiOrigin}/health/live`, { signal: AbortSignal.timeout(1000) }).then((r) => r.ok, () => false);
  if (!process.env.CI && (await live())) return { kill() {} };
  const standIn = spawn(process.execPath, [standInServer], {
    env: { ...process.env, STANDIN_PORT: address.port || '80' },
    stdio: ['ignore', 'inherit', 'inherit'],
  });
  let exited = false;
  standIn.once('exit', () => { exited = true; });
  for (let attempt = 0; attempt < 200 && !exited; attempt += 1) {
    if (await live()) return standIn;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  standIn.kill();
  throw new Error(`the stand-in did not start on ${apiOrigin}`);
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

async function openSession(base) {
  const created = await call(base, 'POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: program, args: [] } } },
  });
  const route = `/session/${created.sessionId}`;
  const session = {
    run: (script, ...args) => call(base, 'POST', `${route}/execute/sync`, { script, args }),
    invoke: (command, args) =>
      call(base, 'POST', `${route}/execute/async`, {
        script: `const done = arguments[arguments.length - 1];
          window.__TENDRAL_IPC__.invoke(arguments[0], arguments[1]).then((v) => done({ ok: v }), (e) => done({ err: e }));`,
        args: [command, args],
      }),
    screenshot: () => call(base, 'GET', `${route}/screenshot`),
    close: () => call(base, 'DELETE', route),
  };
  // The first command waits for the initial load; the module script may still be on its way.
  await waitFor(() => session.run('return typeof window.probe === "object";'), 'the probe page to load');
  return session;
}

async function waitFor(condition, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const failures = [];
async function check(name, body) {
  try {
    await body();
    console.log(`ok   - ${name}`);
  } catch (failure) {
    failures.push(name);
    console.log(`FAIL - ${name}\n       ${String(failure.stack || failure).split('\n').join('\n       ')}`);
  }
}

const uuid = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const grantInput = {
  tenantId: 'tenant-e2e',
  userId: 'user-e2e',
  loginIdentifier: 'Cajera@Tendral.test',
  offlineUnlockSecret: 'clave-de-prueba-2024',
  permissionSnapshot: { modules: ['facturacion'] },
  expiresAt: new Date(Date.now() + 24 * 3600 * 1000).toISOString(),
};

async function firstRun(base) {
  const page = await openSession(base);
  let deviceId;
  try {
    await check('the page is a secure context on tendral://localhost', async () => {
      const facts = await page.run(`return { secure: window.isSecureContext, href: location.href,
        subtle: typeof crypto.subtle, locks: typeof navigator.locks, channel: typeof BroadcastChannel };`);
      assert.equal(facts.secure, true);
      assert.match(facts.href, /^tendral:\/\/localhost\//);
      assert.deepEqual([facts.subtle, facts.locks, facts.channel], ['object', 'object', 'function']);
    });

    await check('the window opens with an inner size of 1440 by 900', async () => {
      assert.deepEqual(await page.run('return [window.innerWidth, window.innerHeight];'), [1440, 900]);
    });

    await check('Object.prototype is frozen before the page runs', async () => {
      const facts = await page.run(`Object.prototype.polluted = 1;
        return { frozen: Object.isFrozen(Object.prototype), polluted: 'polluted' in {} };`);
      assert.deepEqual(facts, { frozen: true, polluted: false });
    });

    await check('the invoke entry is frozen and cannot be replaced', async () => {
      const facts = await page.run(`const before = window.__TENDRAL_IPC__;
        const d = Object.getOwnPropertyDescriptor(window, '__TENDRAL_IPC__');
        try { window.__TENDRAL_IPC__ = { invoke: () => 1 }; } catch (e) {}
        try { window.__TENDRAL_IPC__.invoke = () => 1; } catch (e) {}
        return { writable: d.writable, configurable: d.configurable, frozen: Object.isFrozen(before),
          same: window.__TENDRAL_IPC__ === before, invoke: typeof before.invoke };`);
      assert.deepEqual(facts, { writable: false, configurable: false, frozen: true, same: true, invoke: 'function' });
    });

    await check('the policy runs the hashed inline script and blocks an unhashed one', async () => {
      const facts = await page.run(`const s = document.createElement('script');
        s.textContent = 'window.injectedRan = true;';
        document.head.append(s);
        return { hashed: window.hashedInlineRan === true, injected: window.injectedRan === true };`);
      assert.deepEqual(facts, { hashed: true, injected: false });
      const seen = await waitFor(async () => (await page.run('return probe.violations();')).find((v) => v.directive === 'script-src-elem' || v.directive === 'script-src'), 'the script-src violation');
      assert.ok(seen);
    });

    await check('the policy blocks a fetch to an origin not in connect-src', async () => {
      const outcome = await page.run(`return fetch('https://blocked.example.invalid/data').then(() => 'loaded', () => 'refused');`);
      assert.equal(outcome, 'refused');
      const violation = await waitFor(async () => (await page.run('return probe.violations();')).find((v) => v.directive === 'connect-src'), 'the connect-src violation');
      assert.match(violation.blocked, /blocked\.example\.invalid/);
    });

    if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine`);
    else await check('the policy lets the page reach the API server of the build', async () => {
      const answer = await page.run(`return fetch(arguments[0] + '/health/live')
        .then((r) => r.json().then((body) => ({ status: r.status, body })), (e) => ({ refused: String(e) }));`, apiOrigin);
      assert.deepEqual(answer, { status: 200, body: { status: 'ok' } });
      const violations = await page.run('return probe.violations();');
      assert.deepEqual(violations.filter((v) => v.blocked.startsWith(apiOrigin)), []);
    });

    await check('desktop_offline_device_id answers a quoted UUID', async () => {
      const reply = await page.invoke('desktop_offline_device_id', {});
      assert.equal(typeof reply.ok, 'string', JSON.stringify(reply));
      assert.match(reply.ok, uuid);
      deviceId = reply.ok;
    });

    await check('an offline grant and a resume round trip', async () => {
      const granted = await page.invoke('desktop_offline_grant', { input: grantInput });
      assert.ok(granted.ok, JSON.stringify(granted));
      assert.equal(granted.ok.tenantId, 'tenant-e2e');
      assert.equal(granted.ok.deviceId, deviceId);
      const resumed = await page.invoke('desktop_offline_resume', {
        input: { loginIdentifier: grantInput.loginIdentifier, offlineUnlockSecret: grantInput.offlineUnlockSecret },
      });
      assert.ok(resumed.ok, JSON.stringify(resumed));
      assert.deepEqual([resumed.ok.tenantId, resumed.ok.userId, resumed.ok.deviceId], ['tenant-e2e', 'user-e2e', deviceId]);
      const wrong = await page.invoke('desktop_offline_resume', {
        input: { loginIdentifier: grantInput.loginIdentifier, offlineUnlockSecret: 'otra-clave' },
      });
      assert.equal(typeof wrong.err, 'string', JSON.stringify(wrong));
    });

    await check('the bridge answers only the script of the main window\'s top frame', async () => {
      const forged = await page.run(`return window.webkit.messageHandlers.tendralIpc.postMessage(
        JSON.stringify({ token: 'guessed', command: 'desktop_offline_device_id', args: {} }));`);
      assert.deepEqual(JSON.parse(forged), { err: 'invoke refused: only the main window\'s page may call the program' });
      const framed = await page.run(`const frame = document.createElement('iframe');
        frame.srcdoc = '<p>marco</p>';
        document.body.append(frame);
        return new Promise((resolve) => frame.addEventListener('load', () => {
          resolve(typeof frame.contentWindow.__TENDRAL_IPC__);
          frame.remove();
        }));`);
      assert.equal(framed, 'undefined');
    });

    await check('unknown and built-in command names are rejected with their texts', async () => {
      assert.deepEqual(await page.invoke('desktop_offline_nothing', {}), { err: 'Command desktop_offline_nothing not found' });
      assert.deepEqual(await page.invoke('Desktop_offline_status', {}), { err: 'Command Desktop_offline_status not found' });
      assert.deepEqual(await page.invoke('plugin:window|set_title', { title: 'x' }), {
        err: 'Command plugin:window|set_title not allowed by ACL',
      });
    });

    await check('official links: an unknown key is refused, a known one reaches the default browser', async () => {
      assert.deepEqual(await page.invoke('desktop_open_official_link', { linkKey: 'DIAN-PORTAL' }), {
        err: 'El enlace solicitado no está autorizado.',
      });
      assert.deepEqual(await page.invoke('desktop_open_official_link', { linkKey: 'dian-portal' }), { ok: null });
      const opened = await waitFor(() => fs.existsSync(dirs.opened) && fs.readFileSync(dirs.opened, 'utf8'), 'the browser to be started');
      assert.match(opened, /^https:\/\/[^/]+\/User\/Login\n$/);
    });

    await check('printing answers after the job has taken the page, which holds only the print scope', async () => {
      const reply = await page.run('return probe.printTicket("TIQUETE-SONDA-4821");');
      assert.deepEqual(reply, { ok: null });
      assert.ok(fs.existsSync(dirs.printed), 'no PDF was written before the command answered');
      const text = execFileSync('pdftotext', [dirs.printed, '-'], { encoding: 'utf8' });
      assert.match(text, /TIQUETE-SONDA-4821/);
      assert.doesNotMatch(text, /Sonda del shell de escritorio/);
      assert.equal(await page.run('return document.getElementById("print-scope").textContent;'), '');
    });

    await check('downloads land in the download folder without overwriting', async () => {
      await page.run('probe.download("informe.csv", "a;b\\n1;2\\n");');
      await waitFor(() => fs.existsSync(path.join(dirs.downloads, 'informe.csv')), 'the first download');
      await page.run('probe.download("informe.csv", "c;d\\n");');
      await waitFor(() => fs.existsSync(path.join(dirs.downloads, 'informe (1).csv')), 'the second download');
      await waitFor(() => fs.readFileSync(path.join(dirs.downloads, 'informe (1).csv'), 'utf8') === 'c;d\n', 'the second file to be complete');
      assert.equal(fs.readFileSync(path.join(dirs.downloads, 'informe.csv'), 'utf8'), 'a;b\n1;2\n');
    });

    await check('navigation of the window to another origin is refused', async () => {
      await page.run('location.href = "https://elsewhere.example.invalid/";');
      // An answered invoke proves the policy decision has been taken and the page and bridge are unchanged.
      assert.match((await page.invoke('desktop_offline_device_id', {})).ok, uuid);
      assert.match(await page.run('return location.href;'), /^tendral:\/\/localhost\//);
    });

    await check('a screenshot of the window is kept', async () => {
      const png = Buffer.from(await page.screenshot(), 'base64');
      fs.writeFileSync(path.join(artifacts, 'desktop-window.png'), png);
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
    });

    await page.run('localStorage.setItem("e2e-kept", "sí");');
  } finally {
    await page.close();
  }
  return deviceId;
}

async function secondRun(base, deviceId) {
  const page = await openSession(base);
  try {
    await check('browser storage and the device id survive a restart', async () => {
      assert.equal(await page.run('return localStorage.getItem("e2e-kept");'), 'sí');
      assert.deepEqual(await page.invoke('desktop_offline_device_id', {}), { ok: deviceId });
    });
    await check('a restart begins signed out of offline mode', async () => {
      const queued = await page.invoke('desktop_offline_enqueue', {
        input: { kind: 'cash.open', aggregateKey: 'caja-1', baseVersion: 0, payload: { openingCop: 50000 } },
      });
      assert.deepEqual(queued, { err: 'no active offline session' });
    });
  } finally {
    await page.close();
  }
}

const standIn = await startStandIn();
const { driver, base } = await startDriver();
try {
  const deviceId = await firstRun(base);
  await secondRun(base, deviceId);
} catch (failure) {
  failures.push('the session itself');
  console.log(`FAIL - the session itself\n       ${failure.stack || failure}`);
} finally {
  driver.kill();
  standIn?.kill();
  fs.rmSync(home, { recursive: true, force: true });
}
console.log(failures.length === 0 ? 'all desktop checks passed' : `${failures.length} desktop check(s) failed`);
process.exit(failures.length === 0 ? 0 : 1);
