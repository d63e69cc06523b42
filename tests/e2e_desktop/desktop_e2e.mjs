// End-to-end test of the desktop program in its real WebKitGTK window.
//
// Starts WebKitWebDriver, which launches the test flavour of the program (the
// same shell code, with a probe page embedded and automation allowed), and
// checks the window from inside the page. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node desktop_e2e.mjs --program P --artifacts DIR
// Everything the program writes goes to a temporary home that is removed at the end.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { checkReport, freshHome, keepScreenshot, openSession as openDriverSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
// The API origin the program was built with; when it is this machine, the stand-in is started there.
const apiOrigin = options['api-origin'];
const standInServer = options.standin && path.resolve(options.standin);
// The tenant-support origin and the voice service's socket origin the program was built with.
const supportOrigin = options['support-origin'];
const voiceOrigin = options['voice-origin'];
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });

const fresh = freshHome();
const dirs = {
  ...fresh.dirs,
  downloads: path.join(fresh.dirs.home, 'Descargas'),
  printed: path.join(fresh.dirs.home, 'ticket.pdf'),
  opened: path.join(fresh.dirs.home, 'opened-urls.txt'),
};
fs.mkdirSync(path.join(dirs.data, 'applications'), { recursive: true });
fs.writeFileSync(path.join(dirs.config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Descargas"\n');
// A stand-in default browser: GIO hands it the address, it writes it down.
const browser = path.join(dirs.home, 'fake-browser.sh');
fs.writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${dirs.opened}'\n`, { mode: 0o755 });
fs.writeFileSync(
  path.join(dirs.data, 'applications', 'fake-browser.desktop'),
  `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;\n`,
);
fs.writeFileSync(path.join(dirs.config, 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n');

const programEnv = { ...fresh.env, TENDRAL_TEST_PRINT_TO: dirs.printed };

const pointsPerMm = 72 / 25.4;

// The PDF the test flavour printed last (kept among the artifacts as `keptAs`): its pages, the
// first page's size and its text.
function printedPdf(keptAs) {
  if (keptAs) fs.copyFileSync(dirs.printed, path.join(artifacts, keptAs));
  const info = execFileSync('pdfinfo', [dirs.printed], { encoding: 'utf8' });
  const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
  return {
    pages: Number(/Pages:\s+(\d+)/.exec(info)[1]),
    widthPt: Math.round(Number(width)),
    heightPt: Math.round(Number(height)),
    widthMm: Number(width) / pointsPerMm,
    heightMm: Number(height) / pointsPerMm,
    text: execFileSync('pdftotext', [dirs.printed, '-'], { encoding: 'utf8' }),
  };
}

// A listener on a free loopback port that counts the connections made to it.
async function connectionCounter() {
  let count = 0;
  const server = net.createServer((socket) => {
    count += 1;
    socket.destroy();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { address: `http://127.0.0.1:${server.address().port}/fuera`, connections: () => count, close: () => server.close() };
}

const openSession = (base) => openDriverSession(base, program, 'return typeof window.probe === "object";');

const { check, fail, finish } = checkReport();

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

    // Which capture requests the window allows is checked outside WebDriver (voice_capture_test.cpp):
    // WebKit grants every capture request of a page under automation without asking the program.
    await check('the window records the microphone as audio/mp4', async () => {
      const note = await page.run(`return navigator.mediaDevices.getUserMedia({ audio: true }).then((stream) => new Promise((resolve) => {
          const recorder = new MediaRecorder(stream);
          const chunks = [];
          recorder.ondataavailable = (event) => chunks.push(event.data);
          recorder.onstop = async () => {
            stream.getTracks().forEach((track) => track.stop());
            const bytes = new Uint8Array(await new Blob(chunks).arrayBuffer());
            resolve({ type: recorder.mimeType, size: bytes.length, box: String.fromCharCode(...bytes.subarray(4, 8)) });
          };
          recorder.start(250);
          setTimeout(() => recorder.stop(), 800);
        }));`);
      assert.match(note.type, /^audio\/mp4/);
      assert.equal(note.box, 'ftyp', 'the recording is not an MP4 file');
      assert.ok(note.size > 0);
    });

    const voiceIsLocal = standIn && voiceOrigin && new URL(voiceOrigin).protocol === 'ws:';
    if (!voiceIsLocal) console.log(`skip - the voice origin ${voiceOrigin ?? '(not given)'} is not the stand-in's`);
    else await check('WebSockets reach the voice service and no other host', async () => {
      const outcomes = await page.run(`const open = (address) => new Promise((resolve) => {
          let socket;
          try { socket = new WebSocket(address); } catch (refusal) { resolve(refusal.name); return; }
          socket.onopen = () => { socket.close(); resolve('opened'); };
          socket.onerror = () => resolve('failed');
        });
        return (async () => [await open(arguments[0] + '/v1/convai/conversation?token=none'), await open('ws://blocked.example.invalid/')])();`,
      voiceOrigin);
      assert.equal(outcomes[0], 'opened');
      assert.notEqual(outcomes[1], 'opened');
      await waitFor(async () => (await page.run('return probe.violations();')).find((v) => v.directive === 'connect-src' && v.blocked.startsWith('ws://blocked.example.invalid')), 'the connect-src violation of the socket');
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

    await check('a new window for a table address goes to the default browser; any other opens nothing and is never contacted', async () => {
      // The address the official-link command has just opened is one of the table's, in this build's hosts.
      const openedAddresses = () => fs.readFileSync(dirs.opened, 'utf8').split('\n').filter(Boolean);
      const [tableAddress] = openedAddresses();
      const outside = await connectionCounter();
      try {
        await page.run('probe.aimNewWindows(arguments[0], arguments[1]);', tableAddress, outside.address);
        // The outside ones go first: once the table address has reached the browser, they were decided.
        for (const id of ['outside-new-window', 'open-outside-window', 'official-new-window', 'open-official-window']) {
          await (await page.find(`#${id}`)).click();
        }
        await waitFor(() => openedAddresses().length === 3, 'the table address to reach the browser from the link and window.open');
        assert.deepEqual(openedAddresses(), [tableAddress, tableAddress, tableAddress]);
        assert.equal(outside.connections(), 0, 'the outside address was contacted');
        assert.deepEqual(await page.run('return probe.openedWindows();'), [false, false]);
        assert.match(await page.run('return location.href;'), /^tendral:\/\/localhost\//);
      } finally {
        outside.close();
      }
    });

    await check('the window tells the page it speaks Colombian Spanish', async () => {
      const facts = await page.run(`return { language: navigator.language, dateText: new Date(2026, 11, 17).toLocaleDateString(),
        locale: new Intl.DateTimeFormat().resolvedOptions().locale };`);
      assert.deepEqual(facts, { language: 'es-CO', dateText: '17/12/2026', locale: 'es-CO' });
      // The date field's own text (day first) is drawn by the engine: see it in desktop-window.png.
    });

    await check('printing answers after the job has taken the page, which holds only the print scope', async () => {
      const reply = await page.run('return probe.printTicket("TIQUETE-SONDA-4821");');
      assert.deepEqual(reply, { ok: null });
      assert.ok(fs.existsSync(dirs.printed), 'no PDF was written before the command answered');
      const { text } = printedPdf();
      assert.match(text, /TIQUETE-SONDA-4821/);
      assert.doesNotMatch(text, /Sonda del shell de escritorio/);
      assert.equal(await page.run('return document.getElementById("print-scope").textContent;'), '');
    });

    // WebKitGTK's print ignores the CSS page size: the shell sets the paper the page wrote down.
    await check('printing puts the page on the paper it prepared: an 80 mm ticket of its height, a letter page', async () => {
      const ticket = { title: 'Tiquete 4821', paper: { widthMm: 80, heightMm: 120, marginMm: 3 } };
      assert.deepEqual(await page.run('return probe.printTicket("ROLLO-4821", arguments[0]);', ticket), { ok: null });
      const roll = printedPdf('printed-ticket.pdf');
      assert.deepEqual([roll.pages, Math.round(roll.widthMm), Math.round(roll.heightMm)], [1, 80, 120]);
      assert.match(roll.text, /ROLLO-4821/);

      const letter = { title: 'Carta 4821', paper: { widthMm: 215.9, heightMm: 279.4, marginMm: 12 } };
      assert.deepEqual(await page.run('return probe.printTicket("CARTA-SONDA-4821", arguments[0]);', letter), { ok: null });
      const sheet = printedPdf('printed-letter.pdf');
      assert.deepEqual([sheet.pages, sheet.widthPt, sheet.heightPt], [1, 612, 792]);
      assert.match(sheet.text, /CARTA-SONDA-4821/);
      assert.equal(await page.run('return document.body.hasAttribute("data-tendral-print-job");'), false);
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
      const png = keepScreenshot(artifacts, 'desktop-window.png', await page.screenshot());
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

const standIn = await startStandIn(apiOrigin, standInServer, supportOrigin);
try {
  await withDriver(programEnv, fail, async (base) => {
    const deviceId = await firstRun(base);
    await secondRun(base, deviceId);
  });
} finally {
  standIn?.kill();
  await fresh.remove();
}
finish('desktop');
