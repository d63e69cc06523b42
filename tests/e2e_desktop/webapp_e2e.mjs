// End-to-end test of the web application inside the real desktop window.
//
// WebKitWebDriver launches the test flavour of the program that embeds the
// product web application, with a fresh home and the stand-in of the remote
// services on the build's API origin; an operator signs in as a newcomer would.
// Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node webapp_e2e.mjs --program P --artifacts DIR --api-origin O --standin S
// Screenshots of the sign-in screen and the workspace are kept in DIR.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { demoOwner as owner, signIn } from './webapp_sign_in.mjs';
import { checkReport, freshHome, keepScreenshot, openSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const apiOrigin = options['api-origin'];
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });

const { check, fail, finish } = checkReport();

async function requestLog() {
  const answer = await fetch(`${apiOrigin}/__standin/requests`, { signal: AbortSignal.timeout(5000) });
  return (await answer.json()).requests;
}

// The faces of the application's typefaces that the page has asked for, once they have settled.
const facesOfPage = `return document.fonts.ready.then(() => [...document.fonts].filter((face) => face.status !== 'unloaded')
  .map((face) => ({ family: face.family.replace(/"/g, ''), weight: face.weight, status: face.status })));`;

// WebKit decodes images off the main thread: a screenshot taken before they are
// decoded and painted shows the page without them.
async function screenshotOfSettledPage(page) {
  await page.run(`return Promise.all([...document.images].map((image) => image.decode().catch(() => null)))
    .then(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(() => painted(true)))));`);
  return page.screenshot();
}

// `logStart` is where the stand-in's request log stood before the program started.
async function signInAndReachWorkspace(base, logStart) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  try {
    await check('a first launch shows the sign-in screen', async () => {
      const screen = await waitFor(
        () => page.run(`const heading = document.querySelector('.auth-panel-head h2');
          return heading && { heading: heading.textContent, fields: [...document.querySelectorAll('.auth-form input')].map((i) => i.name || i.type),
            submit: document.querySelector('.auth-submit').textContent.trim(), href: location.href,
            frame: { left: document.querySelector('.auth-layout').getBoundingClientRect().left, top: document.querySelector('.auth-layout').getBoundingClientRect().top,
              scrolls: document.documentElement.scrollHeight > innerHeight } };`),
        'the sign-in heading',
      );
      assert.equal(screen.heading, 'Abre tu caja');
      assert.deepEqual(screen.fields, ['identifier', 'password', 'checkbox']);
      assert.match(screen.submit, /^Abrir caja y empezar/);
      assert.match(screen.href, /^tendral:\/\/localhost\//);
      assert.deepEqual(screen.frame, { left: 0, top: 0, scrolls: false }, 'the screen does not fill the window');
    });

    await check('the sign-in is drawn on the colour the window starts in', async () => {
      // Until the page paints, the shell fills the window with the manifest's background colour.
      const colours = await page.run(`return fetch('/manifest.webmanifest').then((answer) => answer.json()).then((manifest) => ({
        manifest: manifest.background_color, page: getComputedStyle(document.documentElement).backgroundColor,
        signIn: getComputedStyle(document.querySelector('.auth-layout')).backgroundColor }));`);
      assert.match(colours.manifest, /^#[0-9a-f]{6}$/i, 'the shell takes only a colour written #rrggbb');
      const rgb = `rgb(${[1, 3, 5].map((at) => parseInt(colours.manifest.slice(at, at + 2), 16)).join(', ')})`;
      assert.deepEqual({ page: colours.page, signIn: colours.signIn }, { page: rgb, signIn: rgb });
    });

    await check('the sign-in screen renders in the application\'s own typefaces', async () => {
      const faces = await page.run(facesOfPage);
      const loaded = new Set(faces.filter((face) => face.status === 'loaded').map((face) => face.family));
      assert.deepEqual(faces.filter((face) => face.status === 'error'), []);
      for (const family of ['Plus Jakarta Sans', 'Sora']) assert.ok(loaded.has(family), `${family} is not loaded: ${JSON.stringify(faces)}`);
      const heading = await page.run("return getComputedStyle(document.querySelector('.auth-panel-head h2')).fontFamily;");
      assert.match(heading, /^"?Sora"?,/);
    });

    await check('the sign-in screen asks the API server whether it is up', async () => {
      const asked = await waitFor(async () => (await requestLog()).slice(logStart).find((entry) => entry.path === '/health/live'), 'the health request');
      assert.equal(asked.method, 'GET');
    });

    await check('a screenshot of the sign-in screen is kept', async () => {
      const png = keepScreenshot(artifacts, 'webapp-sign-in.png', await screenshotOfSettledPage(page));
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
    });

    await check('signing in with the demo owner\'s username reaches the workspace', async () => {
      const workspace = await signIn(page, owner);
      assert.deepEqual(workspace, { tenant: owner.tenantName, user: owner.email, edge: 0 });
      const calls = (await requestLog()).slice(logStart).map((entry) => `${entry.method} ${entry.path}`);
      assert.ok(calls.includes('POST /v1/auth/username-login'), `the username sign-in did not reach the stand-in: ${calls.join(', ')}`);
    });

    await check('the online sign-in leaves an offline grant unlocked by the typed password', async () => {
      // The grant is handed to the program just after the workspace appears.
      const status = await waitFor(async () => {
        const reply = await page.invoke('desktop_offline_status', {});
        return reply.ok ? reply : null;
      }, 'an active offline grant');
      assert.equal(typeof status.ok, 'object', JSON.stringify(status));
      const deviceId = (await page.invoke('desktop_offline_device_id', {})).ok;
      const resumed = await page.invoke('desktop_offline_resume', {
        input: { loginIdentifier: owner.username, offlineUnlockSecret: owner.password },
      });
      assert.ok(resumed.ok, JSON.stringify(resumed));
      assert.deepEqual([resumed.ok.userId, resumed.ok.deviceId], [owner.userId, deviceId]);
      const wrong = await page.invoke('desktop_offline_resume', {
        input: { loginIdentifier: owner.username, offlineUnlockSecret: 'otra-clave-9999' },
      });
      assert.equal(typeof wrong.err, 'string', JSON.stringify(wrong));
    });

    await check('a screenshot of the workspace is kept', async () => {
      const png = keepScreenshot(artifacts, 'webapp-workspace.png', await screenshotOfSettledPage(page));
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
    });
  } finally {
    await page.close();
  }
}

const fresh = freshHome();
const standIn = await startStandIn(apiOrigin, options.standin && path.resolve(options.standin));
if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine: nobody to sign in against`);
else await withDriver(fresh.env, fail, async (base) => signInAndReachWorkspace(base, (await requestLog()).length));
standIn?.kill();
await fresh.remove();
finish('web application');
