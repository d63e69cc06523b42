// End-to-end test of where the hosted session lives in the real desktop window.
//
// Every launch starts signed out, so the session (its access and refresh
// tokens) is needed only for a reload within the launch: it must live in the
// window's session storage and never reach a file of the program. WebKitWebDriver
// launches the test flavour that embeds the product web application with a fresh
// home; an owner signs in, reloads, and the program is closed, then launched
// again and killed with SIGKILL; after each end no file under the program's data
// and cache folders holds a token of that launch's session.
// Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node session_storage_e2e.mjs --program P --api-origin O --standin S

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { demoOwner as owner, signIn } from './webapp_sign_in.mjs';
import { checkReport, freshHome, openSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const apiOrigin = options['api-origin'];
const { check, fail, finish } = checkReport();

const fresh = freshHome();
const programFolders = [path.join(fresh.dirs.data, 'com.tendral.pos'), path.join(fresh.dirs.cache, 'com.tendral.pos')];

async function requestLog() {
  const answer = await fetch(`${apiOrigin}/__standin/requests`, { signal: AbortSignal.timeout(5000) });
  return (await answer.json()).requests;
}

// The process ids under `pid`: the program is the driver's child, and WebKit's web and
// network processes are the program's.
function descendantsOf(pid) {
  let children = [];
  try {
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
      children.push(...fs.readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number));
    }
  } catch {
    return [];
  }
  children = [...new Set(children)];
  return children.flatMap((child) => [child, ...descendantsOf(child)]);
}

// A zombie has ended; only its parent has not collected it yet.
function isAlive(pid) {
  try {
    return !/^State:\s+Z/m.test(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
  } catch {
    return false;
  }
}

// A web engine may keep a text in UTF-8 or in UTF-16 (WebKit's local storage does the latter).
const encodings = (text) => [Buffer.from(text, 'utf8'), Buffer.from(text, 'utf16le')];

// The files under the program's data and cache folders that hold any of the texts.
function filesHolding(texts) {
  const needles = texts.flatMap(encodings);
  const found = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (entry.isFile() && needles.some((needle) => fs.readFileSync(file).includes(needle))) found.push(path.relative(fresh.dirs.home, file));
    }
  };
  for (const folder of programFolders) if (fs.existsSync(folder)) walk(folder);
  return found;
}

// The session's tokens wherever the page keeps them, and which of its two storages hold them.
const sessionOfPage = `const key = 'tendral-pos:v1:hosted-session';
  const stored = JSON.parse(sessionStorage.getItem(key) || localStorage.getItem(key) || 'null');
  if (!stored) return null;
  const holds = (storage) => JSON.stringify({ ...storage }).includes(stored.refresh_token);
  return { tokens: [stored.access_token, stored.refresh_token], inSessionStorage: holds(sessionStorage), inLocalStorage: holds(localStorage) };`;

const workspaceShown = `const tenant = document.querySelector('.sidebar-brand-text strong');
  return tenant && document.querySelector('.workspace-sidebar').getBoundingClientRect().width > 0 && tenant.textContent;`;

const signInShown = `const heading = document.querySelector('.auth-panel-head h2');
  return heading ? heading.textContent : null;`;

// Signs in on a new launch's sign-in screen and answers where the session is kept. A text put
// in local storage after it is waited for on disk, so that anything the page keeps there has
// been written by the time the program ends.
async function signInAndFindSession(page, marker) {
  assert.equal(await waitFor(() => page.run(signInShown), 'the sign-in screen'), 'Abre tu caja', 'a launch does not start signed out');
  // An earlier launch's sign-in left its identifier remembered in the field.
  await (await page.find('input[name="identifier"]')).clear();
  await signIn(page, owner);
  const session = await waitFor(() => page.run(sessionOfPage), 'the hosted session in the page');
  const [accessToken, refreshToken] = session.tokens;
  assert.match(accessToken, /^[\w-]+\.[\w-]+\.[\w-]+$/);
  assert.ok(refreshToken.length >= 16, refreshToken);
  await page.run('localStorage.setItem("session-storage-e2e", arguments[0]);', marker);
  await waitFor(() => filesHolding([marker]).length > 0, 'local storage to reach the disk');
  return session;
}

const keptInTheWindowOnly = (session) =>
  assert.deepEqual({ inSessionStorage: session.inSessionStorage, inLocalStorage: session.inLocalStorage }, { inSessionStorage: true, inLocalStorage: false });

async function ended(pids, what) {
  await waitFor(() => pids.every((pid) => !isAlive(pid)), what);
}

async function closedLaunch(base, driver) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  let tokens = [];
  let processes = [];
  try {
    await check('signed in, the session lives in the window\'s session storage, not in local storage', async () => {
      const session = await signInAndFindSession(page, 'marca-de-cierre-5821');
      tokens = session.tokens;
      processes = descendantsOf(driver.pid);
      assert.ok(processes.length > 0, 'the program is not a child of the driver');
      keptInTheWindowOnly(session);
    });

    await check('a reload within the launch resumes the session without a new sign-in', async () => {
      const signIns = (await requestLog()).filter((entry) => entry.path === '/v1/auth/username-login').length;
      await page.run('location.reload();');
      await waitFor(async () => (await page.run('return document.readyState;')) === 'complete' && (await page.run(workspaceShown)), 'the workspace after the reload');
      assert.equal(await page.run(workspaceShown), owner.tenantName);
      assert.equal(await page.run(signInShown), null);
      assert.equal((await requestLog()).filter((entry) => entry.path === '/v1/auth/username-login').length, signIns);
    });
  } finally {
    await page.close();
  }

  await check('after the window is closed no file of the program holds a token of the session', async () => {
    assert.equal(tokens.length, 2, 'no session was read');
    await ended(processes, 'the program and its web processes to end');
    assert.ok(filesHolding(['marca-de-cierre-5821']).length > 0, 'local storage never reached the disk: the search would find nothing');
    assert.deepEqual(filesHolding(tokens), []);
  });
  return tokens;
}

async function killedLaunch(base, driver, earlierTokens) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  let tokens = [];
  await check('a new launch starts signed out, and its new session lives in the window only', async () => {
    const session = await signInAndFindSession(page, 'marca-de-sigkill-7364');
    tokens = session.tokens;
    keptInTheWindowOnly(session);
  });

  await check('after the program is killed with SIGKILL no file of the program holds a token of either session', async () => {
    assert.equal(tokens.length, 2, 'no session was read');
    const processes = descendantsOf(driver.pid);
    const [programPid] = processes;
    assert.ok(programPid, 'the program is not a child of the driver');
    process.kill(programPid, 'SIGKILL');
    await ended(processes, 'the killed program and its web processes to end');
    assert.deepEqual(filesHolding([...tokens, ...earlierTokens]), []);
  });
  // The window went with the program: the driver may no longer answer for the session.
  await page.close().catch(() => undefined);
}

const standIn = await startStandIn(apiOrigin, options.standin && path.resolve(options.standin));
if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine: nobody to sign in against`);
else {
  let tokens = [];
  await withDriver(fresh.env, fail, async (base, driver) => {
    tokens = await closedLaunch(base, driver);
  });
  await withDriver(fresh.env, fail, (base, driver) => killedLaunch(base, driver, tokens));
}
standIn?.kill();
await fresh.remove();
finish('hosted session storage');
