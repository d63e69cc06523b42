// What the benchmarks share to measure the desktop window as well: its half runs as the same
// script again under Xvfb (`--window`), against the stand-in the Chromium half started, and drives
// the built window through WebKitWebDriver from a fresh home.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { freshHome, openSession, waitFor, withDriver } from '../../tests/e2e_desktop/webdriver_harness.mjs';

const windowFlag = '--window';
const program = fileURLToPath(new URL('../../build/tests/e2e_desktop/tendral-pos-webapp-probe', import.meta.url));

/** Whether this run is the window's half; the words after `--window` are what the first half handed it. */
export function windowHalfArguments() {
  const at = process.argv.indexOf(windowFlag);
  return at === -1 ? null : process.argv.slice(at + 1);
}

/**
 * Runs `script`'s window half under a display with `args`, unless `--skip-window` was given or the
 * window is not built (it embeds the web app at build time, so build the program first).
 */
export async function runWindowHalf(script, args = []) {
  if (process.argv.includes('--skip-window')) {
    console.log('\nDesktop window: skipped');
    return;
  }
  if (!existsSync(program)) {
    console.log(`\nDesktop window: ${program} is not built`);
    return;
  }
  const child = spawn('xvfb-run', ['-a', '-s', '-screen 0 1920x1080x24', process.execPath, script, windowFlag, ...args], { stdio: ['ignore', 'inherit', 'inherit'] });
  const code = await new Promise((resolve) => child.once('exit', resolve));
  if (code !== 0) throw new Error(`the desktop window run ended with ${code}`);
}

/** Opens the window in a fresh home and runs `measure` on its session once the sign-in form shows. */
export async function atWindowSignIn(measure) {
  const home = freshHome();
  try {
    await withDriver(home.env, (what, failure) => { throw new Error(`${what}: ${failure.stack || failure}`); }, async (base) => {
      const page = await openSession(base, program, 'return document.readyState === "complete";');
      try {
        await waitFor(() => page.run('return Boolean(document.querySelector(\'input[name="identifier"]\'));'), 'the sign-in form');
        await measure(page);
      } finally {
        await page.close();
      }
    });
  } finally {
    await home.remove();
  }
}
