// Start-up benchmark of the desktop window, run by hand under a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" node bench/start_up/start_up_bench.mjs \
//     --program build/tests/e2e_desktop/tendral-pos-webapp-probe \
//     --bare build/bench/start_up/tendral-pos-bare-page-probe [--launches 10]
//
// Each launch starts the test flavour through WebKitWebDriver with a fresh home
// and prints the times from the process's start to the window mapped on the X
// server, to the page's first paint and to the sign-in form drawn (the mark the
// sign-in screen sets in the frame that draws it). The bare page (one static
// element, no script, served by the same scheme) gives the floor of the web
// engine on this machine. Clocks: the process start comes from /proc, the
// page's times from its time origin, both on the wall clock.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import { freshHome, openSession, readOptions, withDriver } from '../../tests/e2e_desktop/webdriver_harness.mjs';
import { findProgramProcess } from '../process_tree.mjs';

const run = promisify(execFile);
const options = readOptions(process.argv.slice(2));
const launches = Number(options.launches ?? 10);
const program = path.resolve(options.program);
const bare = path.resolve(options.bare);
const signInMark = 'sign-in-drawn';

const ticksPerSecond = 100; // USER_HZ, the unit of /proc/<pid>/stat's start time on Linux.

function bootEpochMs() {
  const uptimeSeconds = Number(fs.readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  return Date.now() - uptimeSeconds * 1000;
}

function processStartEpochMs(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return bootEpochMs() + (Number(fields[19]) / ticksPerSecond) * 1000;
}

// The program's own windows are told apart by their _NET_WM_PID, which GTK sets
// on every top-level window: a window of an earlier launch may still be open, and
// bears the same title.
async function topLevelWindows() {
  try {
    const { stdout } = await run('xwininfo', ['-root', '-children']);
    return [...stdout.matchAll(/^\s+(0x[0-9a-f]+) /gm)].map((match) => match[1]);
  } catch {
    return [];
  }
}

async function windowProcess(id) {
  try {
    const { stdout } = await run('xprop', ['-id', id, '_NET_WM_PID']);
    const pid = /= (\d+)/.exec(stdout);
    return pid ? Number(pid[1]) : null;
  } catch {
    return null;
  }
}

async function isViewable(id) {
  try {
    const { stdout } = await run('xwininfo', ['-id', id]);
    return stdout.includes('Map State: IsViewable');
  } catch {
    return false;
  }
}

// Polls the driver until the program has started, then the X server until one of its windows is viewable.
function watchLaunch(driverPid, executable) {
  const seen = { mapped: null, pid: null, stop: false };
  const owners = new Map(); // window id to the process that opened it, asked once per window
  const done = (async () => {
    while (!seen.stop && seen.mapped === null) {
      seen.pid ??= findProgramProcess(driverPid, executable);
      if (seen.pid === null) {
        await new Promise((resolve) => setTimeout(resolve, 5));
        continue;
      }
      for (const id of await topLevelWindows()) {
        if (!owners.has(id)) owners.set(id, await windowProcess(id));
        if (owners.get(id) === seen.pid && (await isViewable(id))) {
          seen.mapped = Date.now();
          break;
        }
      }
    }
  })();
  return { seen, finish: async () => { seen.stop = true; await done; } };
}

const pageTimes = `const paints = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
  const mark = performance.getEntriesByName(${JSON.stringify(signInMark)})[0];
  return { origin: performance.timeOrigin, firstPaint: paints['first-paint'] ?? paints['first-contentful-paint'] ?? null,
    signIn: mark ? mark.startTime : null };`;

async function waitForExit(pid) {
  for (let tries = 0; pid !== null && fs.existsSync(`/proc/${pid}`) && tries < 100; tries += 1) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function launch(executable, ready) {
  const fresh = freshHome();
  let times = null;
  let programPid = null;
  try {
    await withDriver(fresh.env, (what, failure) => { throw failure; }, async (base, driver) => {
      const watch = watchLaunch(driver.pid, executable);
      const page = await openSession(base, executable, ready);
      try {
        await waitForPaint(page);
        await watch.finish();
        const inPage = await page.run(pageTimes);
        programPid = watch.seen.pid;
        const start = programPid !== null ? processStartEpochMs(programPid) : null;
        if (start === null) throw new Error('the program\'s process was not found');
        const since = (epoch) => (epoch === null ? null : Math.round(epoch - start));
        times = {
          mapped: since(watch.seen.mapped),
          firstPaint: since(inPage.firstPaint === null ? null : inPage.origin + inPage.firstPaint),
          signIn: since(inPage.signIn === null ? null : inPage.origin + inPage.signIn),
        };
      } finally {
        await watch.finish();
        await page.close();
      }
    });
  } finally {
    // The web engine's processes may still write their caches into the home as they end.
    await waitForExit(programPid);
    try {
      fresh.remove();
    } catch (failure) {
      console.error(`left behind: ${failure.message}`);
    }
  }
  return times;
}

async function waitForPaint(page) {
  for (let tries = 0; tries < 100; tries += 1) {
    if (await page.run("return performance.getEntriesByType('paint').length > 0;")) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('the page reported no paint');
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : Math.round((sorted[middle - 1] + sorted[middle]) / 2);
};

function summary(label, rows, key) {
  const values = rows.map((row) => row[key]).filter((value) => value !== null);
  return values.length === 0 ? `${label}: none` : `${label}: median ${median(values)} ms, max ${Math.max(...values)} ms`;
}

const show = (value) => (value === null ? '-' : `${value} ms`).padStart(9);

async function series(name, executable, ready, keys) {
  console.log(`\n${name} (${launches} launches): ${keys.map(([, label]) => label).join(' | ')}`);
  const rows = [];
  for (let index = 0; index < launches; index += 1) {
    const times = await launch(executable, ready);
    rows.push(times);
    console.log(`  launch ${String(index + 1).padStart(2)}: ${keys.map(([key]) => show(times[key])).join(' | ')}`);
  }
  for (const [key, label] of keys) console.log(`  ${summary(label, rows, key)}`);
  return rows;
}

const floor = await series('bare page', bare, 'return document.readyState === "complete";', [
  ['mapped', 'window mapped'],
  ['firstPaint', 'first paint'],
]);
const app = await series('application', program, `return performance.getEntriesByName(${JSON.stringify(signInMark)}).length > 0;`, [
  ['mapped', 'window mapped'],
  ['firstPaint', 'first paint'],
  ['signIn', 'sign-in drawn'],
]);

const floorPaint = median(floor.map((row) => row.firstPaint));
const signIn = median(app.map((row) => row.signIn));
const blank = app.filter((row) => row.mapped !== null && row.firstPaint !== null && row.mapped < row.firstPaint).length;
console.log(`\nsign-in drawn / bare page's first paint (medians): ${(signIn / floorPaint).toFixed(2)} (goal at most 1.30)`);
console.log(`launches whose window was mapped before the page's first paint: ${blank} of ${app.length}`);
