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
});
