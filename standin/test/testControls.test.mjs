import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { after, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

// The test controls change and reveal everything without authentication: the
// stand-in that the run command starts must not serve them.

const server = fileURLToPath(new URL('../src/server.mjs', import.meta.url));
const started = [];

// Starts a stand-in on a free port and answers its origin once it listens.
function startStandIn(extraEnv) {
  const env = { ...process.env, STANDIN_PORT: '0', ...extraEnv };
  if (!('STANDIN_TEST_CONTROLS' in extraEnv)) delete env.STANDIN_TEST_CONTROLS;
  const child = spawn(process.execPath, [server], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  started.push(child);
  return new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`the stand-in exited with ${code}`)));
    createInterface({ input: child.stdout }).on('line', (line) => {
      const origin = /listening on (http:\/\/\S+)/.exec(line)?.[1];
      if (origin) resolve(origin);
    });
  });
}

after(() => {
  for (const child of started) child.kill();
});

describe('stand-in test controls', () => {
  it('are not served unless the test suites switch them on', async () => {
    const origin = await startStandIn({});
    const reset = await fetch(`${origin}/__standin/reset`, { method: 'POST' });
    assert.equal(reset.status, 404);
    const requests = await fetch(`${origin}/__standin/requests`);
    assert.equal(requests.status, 404);
    assert.equal((await fetch(`${origin}/health/live`)).status, 200);
  });

  it('are served with STANDIN_TEST_CONTROLS=1', async () => {
    const origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
    const reset = await fetch(`${origin}/__standin/reset`, { method: 'POST' });
    assert.equal(reset.status, 200);
    assert.deepEqual(await reset.json(), { reset: true });
  });
});
