import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// The test controls change and reveal everything without authentication: the
// stand-in that the run command starts must not serve them.

after(stopStandIns);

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

  it('apply an injection with times to that many calls in a row, then the next one in line', async () => {
    const origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
    const inject = (injection) =>
      fetch(`${origin}/__standin/inject`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(injection) });
    assert.equal((await inject({ path: '/health/live', status: 503, times: 2 })).status, 200);
    assert.equal((await inject({ path: '/health/live', status: 418 })).status, 200);
    const statuses = [];
    for (let call = 0; call < 4; call += 1) statuses.push((await fetch(`${origin}/health/live`)).status);
    assert.deepEqual(statuses, [503, 503, 418, 200]);
    for (const times of [0, -1, 1.5, '2']) assert.equal((await inject({ path: '/health/live', status: 503, times })).status, 400);
    assert.equal((await fetch(`${origin}/health/live`)).status, 200);
  });
});
