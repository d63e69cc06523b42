import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// Transfers between the demo tenant's two bodegas, as the transfers page sends
// them: stock moves, the total never changes, and a retried confirmation moves
// nothing twice.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const post = (user, body) => user.api('POST', '/v1/inventory/transfers', demoTenant.id, body);
const list = async (user = owner) => (await user.api('GET', '/v1/inventory/transfers', demoTenant.id)).body.transfers;
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const stockOf = async (id) => (await held()).products.find((product) => product.id === id);
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

const request = (change = {}) => ({
  requestId: randomUUID(),
  originId: 'location-bodega',
  destinationId: 'location-auxiliar',
  lines: [
    { productId: 'product-cafe', quantity: 5 },
    { productId: 'product-queso', quantity: 0.3 },
  ],
  note: '  Surtido de la sede norte ',
  ...change,
});

describe('POST /v1/inventory/transfers', () => {
  it('moves the stock between the two bodegas, keeps the total and answers the transfer', async () => {
    const answer = await post(caja, request());
    assert.equal(answer.status, 200);
    const { transfer } = answer.body;
    assert.ok(Math.abs(Date.parse(transfer.created_at) - Date.now()) < 60_000);
    assert.deepEqual(
      { ...transfer, id: typeof transfer.id, created_at: undefined },
      {
        id: 'string',
        number: 1,
        created_at: undefined,
        origin_id: 'location-bodega',
        origin_name: 'Bodega principal',
        destination_id: 'location-auxiliar',
        destination_name: 'Bodega auxiliar',
        note: 'Surtido de la sede norte',
        created_by: 'Camila Rojas',
        lines: [
          { productId: 'product-cafe', productName: 'Café molido 500 g', quantity: 5, originBefore: 40, originAfter: 35, destinationBefore: 5, destinationAfter: 10 },
          // Queso has no stock entry at the second bodega yet: it counts as 0.
          { productId: 'product-queso', productName: 'Queso campesino (kg)', quantity: 0.3, originBefore: 12.5, originAfter: 12.2, destinationBefore: 0, destinationAfter: 0.3 },
        ],
      },
    );
    const cafe = await stockOf('product-cafe');
    assert.deepEqual({ stock: cafe.stock, locationStock: cafe.locationStock }, { stock: 45, locationStock: { 'location-bodega': 35, 'location-auxiliar': 10 } });
    const queso = await stockOf('product-queso');
    assert.deepEqual({ stock: queso.stock, locationStock: queso.locationStock }, { stock: 12.5, locationStock: { 'location-bodega': 12.2, 'location-auxiliar': 0.3 } });
    assert.deepEqual(await list(), [transfer]);
  });

  it('numbers transfers one after another and lists them newest first', async () => {
    for (const quantity of [1, 2, 3]) await post(owner, request({ lines: [{ productId: 'product-arroz', quantity }], note: '' }));
    const transfers = await list(caja);
    assert.deepEqual(transfers.map((transfer) => [transfer.number, transfer.lines[0].quantity]), [[3, 3], [2, 2], [1, 1]]);
    assert.equal(transfers[0].note, null);
    assert.equal(transfers[0].created_by, 'Daniela Cárdenas');
  });

  it('answers a repeated request id with the first transfer and moves nothing again; other content is refused', async () => {
    const body = request();
    const first = await post(owner, body);
    const again = await post(owner, body);
    assert.equal(again.status, 200);
    assert.deepEqual(again.body, first.body);
    assert.deepEqual(errorOf(await post(owner, { ...body, note: 'Otra nota' })), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    assert.equal((await held()).transfers.length, 1);
    assert.equal((await stockOf('product-cafe')).locationStock['location-bodega'], 35);
  });

  it('refuses a faulty request with a Spanish sentence and moves nothing', async () => {
    const cases = [
      [{ requestId: undefined }, 400, 'El traslado necesita un identificador de solicitud (requestId).'],
      [{ requestId: ' ' }, 400, 'El traslado necesita un identificador de solicitud (requestId).'],
      [{ originId: 'location-nope' }, 400, 'La bodega de origen no existe.'],
      [{ destinationId: undefined }, 400, 'La bodega de destino no existe.'],
      [{ destinationId: 'location-bodega' }, 400, 'La bodega de origen y la de destino deben ser distintas.'],
      [{ lines: [] }, 400, 'El traslado no tiene líneas.'],
      [{ lines: 'product-cafe' }, 400, 'El traslado no tiene líneas.'],
      [{ lines: [{ productId: 'product-nope', quantity: 1 }] }, 400, 'Una línea del traslado tiene un producto que no existe.'],
      [
        { lines: [{ productId: 'product-cafe', quantity: 1 }, { productId: 'product-cafe', quantity: 2 }] },
        400,
        'Café molido 500 g está más de una vez en el traslado.',
      ],
      ...[0, -1, 0.0005, 1.0001, '2', null].map((quantity) => [
        { lines: [{ productId: 'product-cafe', quantity }] },
        400,
        'La cantidad de Café molido 500 g debe ser mayor que cero y tener hasta 3 decimales.',
      ]),
      [{ note: 'x'.repeat(501) }, 400, 'La nota puede tener hasta 500 caracteres.'],
      [{ note: 12 }, 400, 'La nota puede tener hasta 500 caracteres.'],
      // The whole transfer is refused when one line asks for more than the standIn.origin holds.
      [
        { lines: [{ productId: 'product-cafe', quantity: 40 }, { productId: 'product-queso', quantity: 12.501 }] },
        409,
        'No hay existencias suficientes de Queso campesino (kg) en Bodega principal.',
      ],
      [
        { originId: 'location-auxiliar', destinationId: 'location-bodega', lines: [{ productId: 'product-linterna', quantity: 1 }] },
        409,
        'No hay existencias suficientes de Linterna LED en Bodega auxiliar.',
      ],
    ];
    const before = (await held()).products;
    for (const [change, status, message] of cases) {
      assert.deepEqual(errorOf(await post(owner, request(change))), { status, message }, JSON.stringify(change));
    }
    const after = await held();
    assert.deepEqual(after.products, before);
    assert.deepEqual(after.transfers, []);
  });

  it('moves the whole stock of a location, to the thousandth', async () => {
    const { transfer } = (await post(owner, request({ lines: [{ productId: 'product-cable', quantity: 2.5 }] }))).body;
    assert.deepEqual([transfer.lines[0].originAfter, transfer.lines[0].destinationAfter], [0, 2.5]);
    assert.equal((await stockOf('product-cable')).stock, 2.5);
  });

  it('is not a write a device may push from its outbox', async () => {
    const operation = { id: randomUUID(), kind: 'inventory.transfer', aggregateKey: 'location:location-bodega:inventory', payload: request() };
    const pushed = await owner.api('POST', '/v1/offline/push', demoTenant.id, { operations: [operation] });
    assert.deepEqual(pushed.body.results, [{ operationId: operation.id, status: 'rejected', message: 'Operación no válida.' }]);
    assert.deepEqual((await held()).transfers, []);
  });
});

describe('GET /v1/inventory/transfers', () => {
  it('starts empty and keeps at most the newest 500', async () => {
    assert.deepEqual(await list(), []);
    for (let at = 0; at < 502; at += 1) {
      await post(owner, request({ lines: [{ productId: 'product-arroz', quantity: 1 }], note: undefined }));
    }
    const transfers = await list();
    assert.equal(transfers.length, 500);
    assert.deepEqual([transfers[0].number, transfers.at(-1).number], [502, 3]);
  });
});
