import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// Stock entries and exits as the movement form sends them online and as the
// desktop outbox pushes them, and the movement list the reports read.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const today = bogotaDate(new Date());
const entry = (lines, extra = {}) => ({ effectiveDate: today, kind: 'entry', lines, locationId: 'location-bodega', ...extra });
const exit = (lines, extra = {}) => ({ effectiveDate: today, kind: 'exit', lines, locationId: 'location-bodega', reason: 'merma', ...extra });

const post = (body, user = owner) => user.api('POST', '/v1/inventory/movements', demoTenant.id, { requestId: randomUUID(), ...body });
const list = async (query = '', user = owner) => user.api('GET', `/v1/inventory/movements${query}`, demoTenant.id);
const controlled = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const stockAt = async (productId, locationId = 'location-bodega') => {
  const { products } = (await owner.api('GET', '/v1/inventory/bootstrap', demoTenant.id)).body;
  return products.find((product) => product.id === productId).locationStock[locationId] ?? 0;
};
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

describe('POST /v1/inventory/movements', () => {
  it('records an entry line by line with before and after stock, valued in whole pesos halves up', async () => {
    const answer = await post(
      entry(
        [
          { productId: 'product-cable', quantity: 1.005, unitCostCop: 100, lot: '  L-77 ', expiresOn: '2031-05-01' },
          { productId: 'product-linterna', quantity: 12, unitCostCop: 9000 },
        ],
        { invoiceNumber: 'FV-1 ', note: '  Llegó completo ' },
      ),
    );
    assert.equal(answer.status, 200);
    const { movement } = answer.body;
    assert.match(movement.id, /^[0-9a-f-]{36}$/);
    assert.match(movement.createdAt, /^\d{4}-\d{2}-\d{2}T/);
    assert.deepEqual({ ...movement, id: undefined, createdAt: undefined }, {
      id: undefined,
      createdAt: undefined,
      // Three entries are seeded.
      number: 'ENT-0004',
      kind: 'entry',
      effectiveDate: today,
      locationId: 'location-bodega',
      locationName: 'Bodega principal',
      invoiceNumber: 'FV-1 ',
      note: 'Llegó completo',
      lineCount: 2,
      totalQuantity: 13.005,
      totalValueCop: 108101,
      costsVisible: true,
      lines: [
        {
          lineNumber: 1,
          productId: 'product-cable',
          productName: 'Cable eléctrico (metro)',
          productReference: 'CAB-M',
          barcode: '7700000000055',
          quantity: 1.005,
          unitCostCop: 100,
          // 1.005 × 100 = 100.5, where floating point would give 100.49999….
          totalValueCop: 101,
          beforeStock: 2.5,
          afterStock: 3.505,
          lot: 'L-77',
          expiresOn: '2031-05-01',
        },
        {
          lineNumber: 2,
          productId: 'product-linterna',
          productName: 'Linterna LED',
          productReference: 'LIN-LED',
          barcode: '7700000000062',
          quantity: 12,
          unitCostCop: 9000,
          totalValueCop: 108000,
          beforeStock: 0,
          afterStock: 12,
        },
      ],
    });
    assert.equal(await stockAt('product-cable'), 3.505);
    assert.equal((await list('?limit=1')).body.movements[0].number, 'ENT-0004');
  });

  it('adds thousandths exactly, at the chosen location and in total', async () => {
    for (const quantity of [0.1, 0.2, 0.007]) {
      await post(entry([{ productId: 'product-cafe', quantity, unitCostCop: 0 }], { locationId: 'location-auxiliar' }));
    }
    assert.equal(await stockAt('product-cafe', 'location-auxiliar'), 5.307);
    assert.equal(await stockAt('product-cafe'), 40);
    const cafe = (await controlled()).products.find((product) => product.id === 'product-cafe');
    assert.equal(cafe.stock, 45.307);
  });

  it('values an exit at the product\'s cost and refuses one above the location\'s stock, moving nothing', async () => {
    const answer = await post(exit([{ productId: 'product-queso', quantity: 2.25, unitCostCop: 1 }], { reason: 'consumo_interno' }));
    assert.equal(answer.status, 200);
    const [line] = answer.body.movement.lines;
    assert.equal(answer.body.movement.number, 'SAL-0004');
    assert.deepEqual([line.unitCostCop, line.totalValueCop, line.beforeStock, line.afterStock], [3200, 7200, 12.5, 10.25]);

    const before = await controlled();
    const refused = await post(
      exit([
        { productId: 'product-camiseta', quantity: 1 },
        { productId: 'product-cable', quantity: 2.501 },
      ]),
    );
    assert.deepEqual(errorOf(refused), { status: 409, message: 'No hay existencias suficientes de Cable eléctrico (metro) en Bodega principal.' });
    // The Café has 5 units in the auxiliary bodega only.
    const elsewhere = await post(exit([{ productId: 'product-cafe', quantity: 6 }], { locationId: 'location-auxiliar' }));
    assert.equal(elsewhere.body.error.message, 'No hay existencias suficientes de Café molido 500 g en Bodega auxiliar.');
    const after = await controlled();
    assert.deepEqual(after.products, before.products);
    assert.equal(after.movements.length, before.movements.length);
  });

  it('refuses a faulty request with a Spanish sentence and records nothing', async () => {
    const cafe = { productId: 'product-cafe', quantity: 1, unitCostCop: 14000 };
    const cases = [
      [entry([cafe], { kind: 'transfer' }), /entrada o una salida/],
      [entry([cafe], { locationId: 'location-nope' }), /bodega del movimiento no existe/],
      [entry([cafe], { effectiveDate: '2025-02-30' }), /fecha del movimiento/],
      [entry([cafe], { effectiveDate: '15/03/2025' }), /fecha del movimiento/],
      [entry([]), /no tiene líneas/],
      [entry(undefined), /no tiene líneas/],
      [entry([{ ...cafe, productId: 'product-nope' }]), /producto que no existe/],
      [entry([cafe, { ...cafe, quantity: 2 }]), /Café molido 500 g está más de una vez/],
      [entry([{ ...cafe, quantity: 0 }]), /cantidad de Café molido 500 g debe ser mayor que cero y tener hasta 3 decimales/],
      [entry([{ ...cafe, quantity: -1 }]), /cantidad de Café/],
      [entry([{ ...cafe, quantity: 1.0005 }]), /cantidad de Café/],
      [entry([{ ...cafe, quantity: '1' }]), /cantidad de Café/],
      [entry([{ ...cafe, unitCostCop: 10.5 }]), /costo de Café molido 500 g debe ser en pesos enteros/],
      [entry([{ ...cafe, unitCostCop: -1 }]), /costo de Café/],
      [entry([{ productId: 'product-cafe', quantity: 1 }]), /costo de Café/],
      [entry([{ ...cafe, expiresOn: '2031-13-01' }]), /vencimiento de Café/],
      [entry([cafe], { invoiceNumber: 'F'.repeat(61) }), /factura puede tener hasta 60/],
      [entry([cafe], { note: 'n'.repeat(501) }), /nota puede tener hasta 500/],
      [exit([cafe], { reason: 'venta' }), /motivo de la salida no es válido/],
      [exit([cafe], { reason: undefined }), /motivo de la salida no es válido/],
    ];
    for (const [body, message] of cases) {
      const { status, message: text } = errorOf(await post(body));
      assert.equal(status, 400, JSON.stringify(body));
      assert.match(text, message, JSON.stringify(body));
    }
    assert.equal((await controlled()).movements.length, 6);
    assert.equal(await stockAt('product-cafe'), 40);
  });

  it('accepts quantities of up to 3 decimals that floating point writes inexactly', async () => {
    for (const quantity of [1.005, 0.007, 4.355, 999999.999]) {
      assert.equal((await post(entry([{ productId: 'product-arroz', quantity, unitCostCop: 1 }]))).status, 200, String(quantity));
    }
  });

  it('applies a movement once per request id and refuses the same id with other content', async () => {
    const body = entry([{ productId: 'product-cafe', quantity: 3, unitCostCop: 14000 }], { requestId: randomUUID() });
    const first = await post(body);
    const again = await post(body);
    assert.deepEqual(again, first);
    assert.equal(await stockAt('product-cafe'), 43);
    const changed = await post({ ...body, lines: [{ productId: 'product-cafe', quantity: 4, unitCostCop: 14000 }] });
    assert.deepEqual(errorOf(changed), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    assert.equal(await stockAt('product-cafe'), 43);
  });

  it('hides every money figure from who may not see costs', async () => {
    const { movement } = (await post(entry([{ productId: 'product-cafe', quantity: 2, unitCostCop: 14000 }]), caja)).body;
    assert.equal(movement.costsVisible, false);
    assert.equal(movement.totalValueCop, 0);
    assert.deepEqual(movement.lines.map((line) => [line.unitCostCop, line.totalValueCop, line.afterStock]), [[0, 0, 42]]);
    for (const seen of (await list('?limit=5000', caja)).body.movements) {
      assert.equal(seen.costsVisible, false);
      assert.equal(seen.totalValueCop, 0);
      assert.ok(seen.lines.every((line) => line.unitCostCop === 0 && line.totalValueCop === 0), seen.number);
    }
    // The movement itself keeps its value.
    assert.equal((await list('?limit=1')).body.movements[0].totalValueCop, 28000);
  });
});

describe('GET /v1/inventory/movements', () => {
  const numbers = async (query) => (await list(query)).body.movements.map((movement) => movement.number);

  it('lists the seeded movements of the last weeks newest first, by kind, dates and limit', async () => {
    assert.deepEqual(await numbers(''), ['SAL-0003', 'ENT-0003', 'SAL-0002', 'ENT-0002', 'SAL-0001', 'ENT-0001']);
    assert.deepEqual(await numbers('?kind=entry'), ['ENT-0003', 'ENT-0002', 'ENT-0001']);
    assert.deepEqual(await numbers('?kind=exit&limit=2'), ['SAL-0003', 'SAL-0002']);
    const from = bogotaDateDaysBefore(new Date(), 14);
    const to = bogotaDateDaysBefore(new Date(), 2);
    assert.deepEqual(await numbers(`?from=${from}&to=${to}`), ['ENT-0003', 'SAL-0002', 'ENT-0002', 'SAL-0001']);
    assert.deepEqual(await numbers(`?from=${bogotaDateDaysBefore(new Date(), -1)}`), []);

    // A movement dated earlier is listed by its date, not by when it was recorded.
    await post(entry([{ productId: 'product-cafe', quantity: 1, unitCostCop: 0 }], { effectiveDate: bogotaDateDaysBefore(new Date(), 3) }));
    assert.deepEqual((await numbers('?kind=entry')).slice(0, 2), ['ENT-0003', 'ENT-0004']);
  });

  it('refuses a bad kind, limit or date', async () => {
    for (const query of ['?kind=transfer', '?limit=0', '?limit=5001', '?limit=abc', '?limit=2.5', '?from=2025-1-01', '?to=ayer']) {
      const answer = await list(query);
      assert.equal(answer.status, 400, query);
      assert.match(answer.body.error.message, /^(El|La|Las) .*\.$/, query);
    }
    assert.equal((await list('?limit=5000')).status, 200);
  });
});

describe('seeded movements', () => {
  it('chain each product\'s before and after to the fixture\'s stock, never below zero, with a lot expiring within 30 days', async () => {
    const { movements, products } = await controlled();
    const running = new Map();
    for (const movement of [...movements]) {
      for (const line of movement.lines) {
        const key = `${line.productId}@${movement.locationId}`;
        if (running.has(key)) assert.equal(line.beforeStock, running.get(key), `${movement.number} ${key}`);
        assert.ok(line.beforeStock >= 0 && line.afterStock >= 0, `${movement.number} ${key}`);
        running.set(key, line.afterStock);
      }
    }
    for (const [key, stock] of running) {
      const [productId, locationId] = key.split('@');
      assert.equal(products.find((product) => product.id === productId).locationStock[locationId], stock, key);
    }
    const in30Days = bogotaDateDaysBefore(new Date(), -30);
    const lots = movements.flatMap((movement) => movement.lines).filter((line) => line.lot && line.expiresOn > today && line.expiresOn <= in30Days);
    assert.equal(lots.length, 1);
    // Dated in the last weeks, counted from the day the stand-in was reset.
    assert.ok(movements.every((movement) => movement.effectiveDate < today && movement.effectiveDate >= bogotaDateDaysBefore(new Date(), 30)));
  });
});

describe('a pushed "inventory.movement"', () => {
  const operation = (payload, id = randomUUID()) => ({
    id,
    kind: 'inventory.movement',
    aggregateKey: `location:${payload.locationId}:inventory`,
    baseVersion: 0,
    payload,
    payloadHash: `hash-${id}`,
    deviceId: 'device-1',
  });
  const push = async (...operations) => (await owner.api('POST', '/v1/offline/push', demoTenant.id, { operations })).body.results;
  const threeCafe = () => entry([{ productId: 'product-cafe', quantity: 3, unitCostCop: 14000 }], { requestId: randomUUID() });

  it('is recorded as the online call records it, once, also when the first answer was lost', async () => {
    const pushed = operation(threeCafe());
    await fetch(`${standIn.origin}/__standin/inject`, { method: 'POST', body: JSON.stringify({ path: '/v1/offline/push', drop: true }) });
    await assert.rejects(push(pushed));
    const [result] = await push(pushed);
    assert.equal(result.status, 'duplicate');
    const { movement } = result.serverResult;
    assert.equal(movement.number, 'ENT-0004');
    assert.deepEqual([movement.lines[0].beforeStock, movement.lines[0].afterStock, movement.totalValueCop], [40, 43, 42000]);
    assert.equal(await stockAt('product-cafe'), 43);
    const { movements, events } = await controlled();
    assert.equal(movements.length, 7);
    assert.deepEqual(events.map((event) => event.kind), ['inventory.movement']);
    assert.deepEqual((await list('?limit=1')).body.movements[0], movement);
  });

  it('counts once with an online save of the same request', async () => {
    const request = threeCafe();
    const online = (await post(request)).body;
    const [result] = await push(operation(request));
    assert.equal(result.status, 'applied');
    assert.deepEqual(result.serverResult, online);
    assert.equal(await stockAt('product-cafe'), 43);
  });

  it('stays a rejected result when refused, and changes nothing', async () => {
    const before = await controlled();
    const results = await push(
      operation(exit([{ productId: 'product-linterna', quantity: 1 }], { requestId: randomUUID() })),
      operation(entry([], { requestId: randomUUID() })),
    );
    assert.deepEqual(
      results.map(({ status, message }) => [status, message]),
      [
        ['rejected', 'No hay existencias suficientes de Linterna LED en Bodega principal.'],
        ['rejected', 'El movimiento no tiene líneas.'],
      ],
    );
    const after = await controlled();
    assert.deepEqual(after.products, before.products);
    assert.equal(after.movements.length, before.movements.length);
    assert.deepEqual(after.events, []);
  });

  it('hides costs from an operator as the online answer does', async () => {
    const payload = threeCafe();
    const [result] = (await caja.api('POST', '/v1/offline/push', demoTenant.id, { operations: [operation(payload)] })).body.results;
    assert.equal(result.serverResult.movement.costsVisible, false);
    assert.equal(result.serverResult.movement.totalValueCop, 0);
  });
});
