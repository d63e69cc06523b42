import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import WebSocket from 'ws';
import { demoTenant, fixture, startStandIn, stopStandIns, tenantSupportOriginOf } from '../test-support/standIn.mjs';

// Origins named in STANDIN_WORLD_ORIGINS each keep data of their own, picked by
// the call's Origin or else its Referer; everyone else shares the main data.

const ownOrigin = 'http://127.0.0.1:4174';
let origin;

before(async () => {
  origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1', STANDIN_WORLD_ORIGINS: ` ${ownOrigin} ,` });
});
after(stopStandIns);

const control = async (method, path, headers = {}, body = undefined) => {
  const response = await fetch(`${origin}/__standin/${path}`, {
    method,
    headers: { 'Content-Type': 'application/json', ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return response.json();
};
const fromOwn = { Origin: ownOrigin };
const productCount = async (headers) => (await control('GET', `tenants?id=${demoTenant.id}`, headers)).products.length;

describe('separate worlds by origin', () => {
  it('keep the changes, resets and request logs of their origin apart from the main data', async () => {
    const fixtureCount = await productCount({});
    await control('POST', 'products', fromOwn, { tenantId: demoTenant.id, count: 3 });
    const cases = [
      [{}, fixtureCount],
      [fromOwn, fixtureCount + 3],
      [{ Referer: `${ownOrigin}/inventario?x=1` }, fixtureCount + 3],
      [{ Origin: 'http://127.0.0.1:4173' }, fixtureCount],
      [{ Origin: 'null', Referer: `${ownOrigin}/` }, fixtureCount + 3],
    ];
    for (const [headers, expected] of cases) assert.equal(await productCount(headers), expected, JSON.stringify(headers));

    await fetch(`${origin}/health/live`, { headers: fromOwn });
    const logged = async (headers) => (await control('GET', 'requests', headers)).requests.filter((entry) => entry.path === '/health/live').length;
    assert.deepEqual([await logged(fromOwn), await logged({})], [1, 0]);

    await control('POST', 'products', {}, { tenantId: demoTenant.id, count: 2 });
    await control('POST', 'reset', fromOwn);
    assert.deepEqual([await productCount(fromOwn), await productCount({})], [fixtureCount, fixtureCount + 2]);
    await control('POST', 'reset');
  });

  it('allow their origin as an app origin, and find the world of a recovery link opened without any header', async () => {
    const preflight = await fetch(`${origin}/v1/sales`, { method: 'OPTIONS', headers: { ...fromOwn, 'Access-Control-Request-Method': 'POST' } });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get('access-control-allow-origin'), ownOrigin);

    const { email } = fixture.users.find((user) => user.username === 'direccion');
    await fetch(`${origin}/auth/v1/recover?redirect_to=${encodeURIComponent(`${ownOrigin}/`)}`, {
      method: 'POST',
      headers: { ...fromOwn, apikey: fixture.publishableKey, 'Content-Type': 'application/json' },
      body: JSON.stringify({ email }),
    });
    const [mail] = (await control('GET', `mailbox?to=${encodeURIComponent(email)}`, fromOwn)).messages;
    const opened = await fetch(mail.link, { redirect: 'manual' });
    assert.equal(opened.status, 303);
    assert.match(opened.headers.get('location'), new RegExp(`^${ownOrigin}/#access_token=`));
  });

  it('hand the agent socket the assistant state of the origin that opened it', async () => {
    const supportOrigin = tenantSupportOriginOf(origin);
    // Signed in from the same origin: a session lives in the world that issued it.
    const { password } = fixture.users.find((user) => user.username === 'direccion');
    const login = await fetch(`${origin}/v1/auth/username-login`, {
      method: 'POST',
      headers: { ...fromOwn, 'Content-Type': 'application/json' },
      body: JSON.stringify({ username: 'direccion', password }),
    });
    const { accessToken } = await login.json();
    const session = await fetch(`${supportOrigin}/v1/assistant/elevenlabs/session`, {
      method: 'POST',
      headers: { ...fromOwn, Authorization: `Bearer ${accessToken}`, 'x-tenant-id': demoTenant.id, 'Content-Type': 'application/json' },
      body: '{}',
    });
    const address = `${(await session.json()).signed_url}&source=js_sdk&version=1.25.0`;
    // Redeemed from the main state the address is unknown; from its own origin's it opens.
    const closeOf = (headers) =>
      new Promise((resolve) => {
        const ws = new WebSocket(address, ['convai'], { headers });
        ws.on('open', () => ws.close(1000));
        ws.on('close', (code) => resolve(code));
      });
    assert.deepEqual([await closeOf({}), await closeOf(fromOwn)], [4001, 1000]);
    const sockets = async (headers) => (await control('GET', 'assistant/log', headers)).sockets.map((entry) => entry.authorised);
    assert.deepEqual([await sockets(fromOwn), await sockets({})], [[true], [false]]);
  });
});
