import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { endpoint, findEndpoint, listedEndpoints } from '../src/http/router.mjs';

const table = [
  endpoint('GET', '/v1/items/special', () => 'special'),
  endpoint('GET', '/v1/items/:id', () => 'one'),
  endpoint('PUT', '/v1/items/:id/prices/:listId', () => 'price', { emptyParams: true }),
  endpoint('GET', '/v1/items/*', () => 'rest'),
  endpoint('*', '/v1/*', () => 'refused', { unlisted: true }),
  endpoint('*', '/names/*', () => 'named', { listedAs: () => ['GET /names/a', 'POST /names/b'] }),
];

describe('the router', () => {
  it('answers the first entry whose method and pattern fit', () => {
    const cases = [
      ['GET', '/v1/items/special', 'special', {}],
      ['GET', '/v1/items/7', 'one', { id: '7' }],
      ['GET', '/v1/items/caf%C3%A9', 'one', { id: 'café' }],
      ['GET', '/v1/items/', 'rest', {}],
      ['GET', '/v1/items/7/8', 'rest', {}],
      ['PUT', '/v1/items/7/prices/base', 'price', { id: '7', listId: 'base' }],
      ['PUT', '/v1/items//prices/', 'price', { id: '', listId: '' }],
      ['DELETE', '/v1/items/7', 'refused', {}],
      ['POST', '/v1/other', 'refused', {}],
      ['PATCH', '/names/anything/at/all', 'named', {}],
    ];
    for (const [method, path, answer, params] of cases) {
      const found = findEndpoint(table, method, path);
      assert.equal(found?.entry.handler(), answer, `${method} ${path}`);
      assert.deepEqual({ ...found.params }, params, `${method} ${path}`);
    }
    assert.equal(findEndpoint(table, 'GET', '/v2/items/7'), undefined);
    assert.equal(findEndpoint(table, 'GET', '/v1'), undefined);
  });

  it('decodes a parameter only when it is read, a malformed escape naming no route', () => {
    const { params } = findEndpoint(table, 'GET', '/v1/items/%ZZ');
    assert.throws(() => params.id, { status: 404, message: 'Ruta no encontrada.' });
  });

  it('lists every entry but the unlisted ones, a registry by its names, in the table order', () => {
    assert.deepEqual(listedEndpoints(table), [
      'GET /v1/items/special',
      'GET /v1/items/:id',
      'PUT /v1/items/:id/prices/:listId',
      'GET /v1/items/*',
      'GET /names/a',
      'POST /names/b',
    ]);
  });
});
