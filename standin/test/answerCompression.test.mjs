import assert from 'node:assert/strict';
import { get } from 'node:http';
import { after, before, describe, it } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { accessTokenOf, demoTenant, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// Large answers travel compressed as the caller asks, small ones plain; the
// bytes are read raw here, since fetch would undo the encoding unseen.

let origin;
let token;
before(async () => {
  origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
  token = await accessTokenOf(origin, 'direccion');
});
after(stopStandIns);

function rawAnswer(path, headers, { hangUp = false } = {}) {
  return new Promise((resolve, reject) => {
    const request = get(`${origin}${path}`, { headers }, (response) => {
      if (hangUp) response.once('data', () => resolve(request.destroy()));
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, bytes: Buffer.concat(chunks) }));
    });
    request.on('error', hangUp ? () => {} : reject);
  });
}

const decoders = { br: brotliDecompressSync, gzip: gunzipSync, plain: (bytes) => bytes };
const asOwner = (acceptEncoding) => ({
  Authorization: `Bearer ${token}`,
  'x-tenant-id': demoTenant.id,
  Origin: 'http://127.0.0.1:4173',
  ...(acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding }),
});
const bootstrap = (acceptEncoding) => rawAnswer('/v1/commercial/bootstrap', asOwner(acceptEncoding));

describe('answer compression', () => {
  it('encodes a large answer as the caller accepts it, brotli first, and the same JSON in every form', async () => {
    const cases = [
      { acceptEncoding: 'gzip, deflate, br, zstd', encoding: 'br' },
      { acceptEncoding: 'gzip', encoding: 'gzip' },
      { acceptEncoding: 'br;q=0, gzip', encoding: 'gzip' },
      { acceptEncoding: 'identity', encoding: 'plain' },
      { acceptEncoding: undefined, encoding: 'plain' },
    ];
    const plain = await bootstrap(undefined);
    assert.ok(plain.bytes.length >= 1024, 'the bootstrap is a large answer');
    for (const { acceptEncoding, encoding } of cases) {
      const { headers, bytes } = await bootstrap(acceptEncoding);
      assert.equal(headers['content-encoding'] ?? 'plain', encoding, `Accept-Encoding: ${acceptEncoding}`);
      assert.equal(headers.vary, 'Origin, Accept-Encoding');
      assert.deepEqual(JSON.parse(decoders[encoding](bytes).toString('utf8')), JSON.parse(plain.bytes.toString('utf8')));
      if (encoding !== 'plain') assert.ok(bytes.length < plain.bytes.length / 2, `${encoding} makes the answer smaller`);
    }
  });

  it('leaves a small answer plain whatever the caller accepts', async () => {
    const { headers, bytes } = await rawAnswer('/health/live', { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(headers['content-encoding'], undefined);
    assert.equal(headers.vary, 'Accept-Encoding');
    assert.deepEqual(JSON.parse(bytes.toString('utf8')), { status: 'ok' });
  });

  it('sends a list of thousands of records, written in slices, as the same JSON in every form', async () => {
    // A past period of its own: 1,700 sales, past the records of one slice several times over.
    const to = bogotaDateDaysBefore(new Date(), 200);
    const history = { tenantId: demoTenant.id, days: 10, sales: 1700, lines: 1700, returns: 0, seed: 5, to };
    assert.equal((await fetch(`${origin}/__standin/sales-history`, { method: 'POST', body: JSON.stringify(history) })).status, 200);
    const path = `/v1/sales?from=${bogotaDateDaysBefore(new Date(), 209)}&to=${to}&limit=5000`;
    const plain = await rawAnswer(path, asOwner(undefined));
    const listed = JSON.parse(plain.bytes.toString('utf8'));
    assert.equal(listed.sales.length, 1700);
    for (const encoding of ['br', 'gzip']) {
      const { headers, bytes } = await rawAnswer(path, asOwner(encoding));
      assert.equal(headers['content-encoding'], encoding);
      assert.deepEqual(JSON.parse(decoders[encoding](bytes).toString('utf8')), listed);
    }

    // A caller that hangs up after the first bytes leaves the stand-in answering the next one whole.
    await rawAnswer(path, asOwner('br'), { hangUp: true });
    const { bytes } = await rawAnswer(path, asOwner('br'));
    assert.deepEqual(JSON.parse(decoders.br(bytes).toString('utf8')), listed);
  });
});
