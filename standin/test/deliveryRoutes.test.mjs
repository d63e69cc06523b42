import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Delivery routes: planned from invoiced orders, reordered while draft,
// dispatched, closed stop by stop; every write safe to retry.

const standIn = standInResetForEachTest('direccion');
const [owner] = standIn.users;

const today = bogotaDate(new Date());
const orderId = (number) => `0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f60${String(number).padStart(2, '0')}`;
const routeId = (number) => `0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f80${String(number).padStart(2, '0')}`;
const seeded = { completed: routeId(13), dispatched: routeId(14), draft: routeId(15), empty: routeId(16) };

const control = (path, body) => fetch(`${standIn.origin}/__standin/${path}`, { method: 'POST', body: JSON.stringify(body ?? {}) });
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const snapshot = async () => (await owner.api('GET', '/v1/deliveries', demoTenant.id)).body;
const routeOf = async (id) => (await snapshot()).routes.find((route) => route.id === id);
const post = (path, body = {}) => owner.api('POST', path, demoTenant.id, body);
const create = (extra = {}) => post('/v1/deliveries/routes', { routeId: randomUUID(), date: today, driver: 'Luis Pérez', orderIds: [orderId(11), orderId(4)], ...extra });
const reorder = (id, orderIds) => post(`/v1/deliveries/routes/${id}/order`, { orderIds });
const dispatch = (id) => post(`/v1/deliveries/routes/${id}/dispatch`);
const outcome = (stopId, value, novelty = '') => post(`/v1/deliveries/stops/${stopId}/outcome`, { outcome: value, novelty });
const stopIds = (route) => route.stops.map((stop) => stop.id);
const orderIdsOf = (route) => route.stops.map((stop) => stop.orderId);
const summaryOf = (route) => [route.number, route.status, route.stops.map((stop) => [stop.position, stop.orderId, stop.outcome])];

describe('seeded routes', () => {
  it('holds a route in every state and enough in one month to page through', async () => {
    const { routes } = await snapshot();
    const byId = Object.fromEntries(routes.map((route) => [route.id, route]));
    assert.deepEqual(
      Object.values(seeded).map((id) => [byId[id].status, byId[id].stops.map((stop) => stop.outcome)]),
      [
        ['completed', ['not_delivered', 'delivered']],
        ['dispatched', ['pending', 'delivered']],
        ['draft', ['pending', 'pending']],
        ['draft', []],
      ],
    );
    const dates = routes.map((route) => route.date).sort();
    const monthLater = (date) => new Date(Date.parse(`${date}T12:00:00Z`) + 30 * 86_400_000).toISOString().slice(0, 10);
    assert.ok(dates.some((first) => dates.filter((date) => date >= first && date <= monthLater(first)).length > 10), 'more than 10 routes within a month');
    assert.ok(routes.every((route) => route.createdAt <= new Date().toISOString()));
  });
});

describe('POST /v1/deliveries/routes', () => {
  it('takes only invoiced orders free to go, naming the one refused', async () => {
    const refusals = [
      [5, 'El pedido PED-5 ya está en otra ruta.', 'on a draft route'],
      [8, 'El pedido PED-8 ya está en otra ruta.', 'pending on a dispatched route'],
      [10, 'El pedido PED-10 ya está en otra ruta.', 'delivered'],
      [3, 'El pedido PED-3 no está facturado.', 'prepared only'],
    ];
    for (const [number, message, why] of refusals) {
      assert.deepEqual(errorOf(await create({ orderIds: [orderId(11), orderId(number)] })), { status: 409, message }, why);
    }
    const missing = randomUUID();
    assert.deepEqual(errorOf(await create({ orderIds: [missing] })), { status: 409, message: `El pedido ${missing} no existe en este negocio.` });
    // PED-4 was not delivered on a completed route, PED-11 never left.
    assert.equal((await create({ orderIds: [orderId(4), orderId(11)] })).status, 200);
  });

  it('numbers a draft with its stops in the given order, and answers a retry with the same route', async () => {
    const body = { routeId: randomUUID(), date: today, driver: '  Ruta sur  ', orderIds: [orderId(11), orderId(4)] };
    const first = await post('/v1/deliveries/routes', body);
    const again = await post('/v1/deliveries/routes', body);
    assert.equal(first.status, 200);
    assert.deepEqual(again.body.route, first.body.route);
    assert.deepEqual(
      [first.body.route.number, first.body.route.driver, first.body.route.date, first.body.route.status],
      ['RUT-17', 'Ruta sur', today, 'draft'],
    );
    assert.deepEqual(
      first.body.route.stops.map((stop) => [stop.position, stop.orderId, stop.outcome, stop.novelty]),
      [
        [1, orderId(11), 'pending', ''],
        [2, orderId(4), 'pending', ''],
      ],
    );
    const clash = await post('/v1/deliveries/routes', { ...body, orderIds: [orderId(4)] });
    assert.deepEqual(errorOf(clash), { status: 409, message: 'Esta ruta ya se creó con otro contenido.' });
    assert.equal((await snapshot()).routes.filter((route) => route.id === body.routeId).length, 1);
  });

  it('refuses a faulty route with its reason and saves nothing', async () => {
    const cases = [
      [{ routeId: 'RUT-1' }, 'El identificador de la ruta no es válido.'],
      [{ date: '2026-02-30' }, 'La fecha de la ruta no es válida.'],
      [{ driver: ' L ' }, 'El nombre de ruta o responsable debe tener entre 2 y 120 caracteres.'],
      [{ driver: 'x'.repeat(121) }, 'El nombre de ruta o responsable debe tener entre 2 y 120 caracteres.'],
      [{ orderIds: [] }, 'Selecciona pedidos facturados.'],
      [{ orderIds: [orderId(4), orderId(4)] }, 'Un pedido no puede estar dos veces en la misma ruta.'],
    ];
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await create(change)), { status: 400, message }, JSON.stringify(change));
    }
    assert.equal((await snapshot()).routes.length, 16);
    assert.equal((await create({ driver: 'x'.repeat(120) })).status, 200, 'the edge is allowed');
  });
});

describe('a route from planning to its return', () => {
  it('reorders a draft with the whole list, keeping its stops, and refuses another set or another state', async () => {
    const before = await routeOf(seeded.draft);
    const answer = await reorder(seeded.draft, [orderId(6), orderId(5)]);
    assert.deepEqual(answer.body.route.stops.map((stop) => [stop.position, stop.orderId]), [[1, orderId(6)], [2, orderId(5)]]);
    assert.deepEqual(new Set(stopIds(answer.body.route)), new Set(stopIds(before)));
    const refusals = [
      [seeded.draft, [orderId(6)], 409, 'El nuevo orden debe incluir exactamente los pedidos de la ruta.'],
      [seeded.draft, [orderId(6), orderId(4)], 409, 'El nuevo orden debe incluir exactamente los pedidos de la ruta.'],
      [seeded.dispatched, [orderId(9), orderId(8)], 409, 'Solo una ruta por salir puede cambiar el orden de sus paradas.'],
      [randomUUID(), [orderId(6)], 404, 'Ruta no encontrada.'],
    ];
    for (const [id, orderIds, status, message] of refusals) {
      assert.deepEqual(errorOf(await reorder(id, orderIds)), { status, message }, message);
    }
    assert.deepEqual(orderIdsOf(await routeOf(seeded.draft)), [orderId(6), orderId(5)]);
  });

  it('dispatches a draft once, answers a repeat, and refuses a closed or empty route', async () => {
    const first = await dispatch(seeded.draft);
    const again = await dispatch(seeded.draft);
    assert.deepEqual([first.body.route.status, again.status, again.body.route.status], ['dispatched', 200, 'dispatched']);
    assert.deepEqual(errorOf(await dispatch(seeded.completed)), { status: 409, message: 'Solo una ruta por salir se puede despachar.' });
    assert.deepEqual(errorOf(await dispatch(seeded.empty)), { status: 409, message: 'Una ruta sin paradas no se puede despachar.' });
  });

  it('records each stop once, completes the route with its last one, and offers a failed order again', async () => {
    const created = (await create({ orderIds: [orderId(11), orderId(4)] })).body.route;
    const [toDeliver, toFail] = stopIds(created);
    assert.deepEqual(errorOf(await outcome(toDeliver, 'delivered')), { status: 409, message: 'Solo se registran entregas de una ruta en camino.' });
    await dispatch(created.id);
    const faulty = [
      [toDeliver, 'lost', '', 400, 'El resultado de la entrega debe ser entregado o no entregado.'],
      [toDeliver, 'delivered', 'x'.repeat(501), 400, 'La novedad admite hasta 500 caracteres.'],
      [randomUUID(), 'delivered', '', 404, 'Parada no encontrada.'],
    ];
    for (const [stopId, value, novelty, status, message] of faulty) {
      assert.deepEqual(errorOf(await outcome(stopId, value, novelty)), { status, message }, message);
    }
    const delivered = await outcome(toDeliver, 'delivered', 'Recibió en portería.');
    assert.deepEqual(summaryOf(delivered.body.route), [created.number, 'dispatched', [[1, orderId(11), 'delivered'], [2, orderId(4), 'pending']]]);
    assert.equal((await outcome(toDeliver, 'delivered')).status, 200, 'the same outcome again is a retry');
    assert.deepEqual(errorOf(await outcome(toDeliver, 'not_delivered')), { status: 409, message: 'Esta entrega ya tiene otro resultado registrado.' });
    const failed = await outcome(toFail, 'not_delivered', 'x'.repeat(500));
    assert.deepEqual(summaryOf(failed.body.route), [created.number, 'completed', [[1, orderId(11), 'delivered'], [2, orderId(4), 'not_delivered']]]);
    assert.equal((await routeOf(created.id)).stops[0].novelty, 'Recibió en portería.');
    assert.deepEqual([(await create({ orderIds: [orderId(4)] })).status, errorOf(await create({ orderIds: [orderId(11)] })).status], [200, 409]);
  });
});

describe('the sale of an order that left on a route', () => {
  it('turns its correction context protected once the route is dispatched or completed', async () => {
    const modeOf = async (saleId) => (await owner.api('GET', `/v1/sales/${saleId}/corrections`, demoTenant.id)).body.context.mode;
    // PED-5 is on a draft route, PED-8 on a dispatched one, PED-10 delivered on a completed one, PED-11 on none.
    const sales = { draft: 'sale-rem-000202', dispatched: 'sale-rem-000208', completed: 'sale-rem-000210', none: 'sale-rem-000211' };
    assert.deepEqual(
      await Promise.all(Object.values(sales).map(modeOf)),
      ['replacement', 'protected', 'protected', 'replacement'],
    );
    await dispatch(seeded.draft);
    assert.equal(await modeOf(sales.draft), 'protected');
  });
});

describe('routes seeded through the reset control', () => {
  it('adds routes whose stops may name a missing order, numbering new ones after them', async () => {
    const missing = randomUUID();
    const extra = { id: randomUUID(), number: 'RUT-40', dateDaysFromToday: 0, driver: 'Ruta rota', status: 'draft', stops: [{ id: randomUUID(), orderId: missing, outcome: 'pending' }] };
    await control('reset', { deliveries: { tenantId: demoTenant.id, routes: [extra] } });
    const user = await signIn(standIn.origin, 'direccion');
    const { routes } = (await user.api('GET', '/v1/deliveries', demoTenant.id)).body;
    const seededRoute = routes.find((route) => route.id === extra.id);
    assert.deepEqual([seededRoute.date, seededRoute.stops.map((stop) => [stop.position, stop.orderId, stop.novelty])], [today, [[1, missing, '']]]);
    const created = await user.api('POST', '/v1/deliveries/routes', demoTenant.id, { routeId: randomUUID(), date: today, driver: 'Luis', orderIds: [orderId(4)] });
    assert.equal(created.body.route.number, 'RUT-41');
  });
});
