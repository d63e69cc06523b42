import assert from 'node:assert/strict';
import { get } from 'node:http';
import { after, before, describe, it } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { accessTokenOf, demoTenant, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// Large answers travel compressed as the caller asks, small ones plain; the
// bytes are read raw here, since fetch would undo the encoding unseen.

let origin;
let token;
before(async () => {
  origin = await startStandIn();
  token = await accessTokenOf(origin, 'direccion');
});
after(stopStandIns);

function rawAnswer(path, headers) {
  return new Promise((resolve, reject) => {
    get(`${origin}${path}`, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, bytes: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const decoders = { br: brotliDecompressSync, gzip: gunzipSync, plain: (bytes) => bytes };
const bootstrap = (acceptEncoding) =>
  rawAnswer('/v1/commercial/bootstrap', {
    Authorization: `Bearer ${token}`,
    'x-tenant-id': demoTenant.id,
    Origin: 'http://127.0.0.1:4173',
    ...(acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding }),
  });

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
});
