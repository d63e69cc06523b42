import { randomUUID } from 'node:crypto';
import { isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { canonicalJson } from '../../shared/canonicalJson.mjs';
import { isUuid } from './deliveryOrderRequest.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// Delivery routes: invoiced orders grouped under a date and a driver, put in
// order while "draft", driven while "dispatched", and "completed" once every
// stop has its outcome. The client picks the route id, so a creation retried
// after a lost answer finds the route it made instead of making a second one.

const routeStates = { draft: 'draft', dispatched: 'dispatched', completed: 'completed' };
const outcomes = ['delivered', 'not_delivered'];
const maxNovelty = 500;

const refuse = (status, message) => {
  throw new HttpError(status, message);
};

const stopsOfOrder = (tenant, orderId) => tenant.deliveries.routes.flatMap((route) => route.stops.filter((stop) => stop.orderId === orderId).map((stop) => ({ route, stop })));

// Invoiced, and every earlier stop of it failed on a route already closed.
function isFreeToGo(tenant, order) {
  if (order.status !== 'invoiced') return false;
  return stopsOfOrder(tenant, order.id).every(({ route, stop }) => route.status === routeStates.completed && stop.outcome === 'not_delivered');
}

// True once the order left on a route: its sale must then be reconciled, not rewritten.
export function isOrderOnTheRoad(tenant, orderId) {
  return stopsOfOrder(tenant, orderId).some(({ route }) => route.status === routeStates.dispatched || route.status === routeStates.completed);
}

function checkedOrderIds(tenant, orderIds) {
  if (!Array.isArray(orderIds) || orderIds.length === 0) refuse(400, 'Selecciona pedidos facturados.');
  if (!orderIds.every((id) => typeof id === 'string')) refuse(400, 'Los pedidos de la ruta no son válidos.');
  const ids = orderIds.map((id) => id.toLowerCase());
  if (new Set(ids).size !== ids.length) refuse(400, 'Un pedido no puede estar dos veces en la misma ruta.');
  return ids;
}

function checkedCreation(tenant, body) {
  if (!isUuid(body.routeId)) refuse(400, 'El identificador de la ruta no es válido.');
  if (!isCalendarDate(body.date)) refuse(400, 'La fecha de la ruta no es válida.');
  const driver = typeof body.driver === 'string' ? body.driver.trim() : '';
  if (driver.length < 2 || driver.length > 120) refuse(400, 'El nombre de ruta o responsable debe tener entre 2 y 120 caracteres.');
  return { routeId: body.routeId.toLowerCase(), date: body.date, driver, orderIds: checkedOrderIds(tenant, body.orderIds) };
}

function requireFreeOrders(tenant, orderIds) {
  for (const id of orderIds) {
    const order = tenant.deliveries.orders.find((entry) => entry.id === id);
    if (!order) refuse(409, `El pedido ${id} no existe en este negocio.`);
    if (order.status !== 'invoiced') refuse(409, `El pedido ${order.number} no está facturado.`);
    if (!isFreeToGo(tenant, order)) refuse(409, `El pedido ${order.number} ya está en otra ruta.`);
  }
}

const numberedStops = (orderIds, earlier = []) =>
  orderIds.map((orderId, index) => {
    const stop = earlier.find((entry) => entry.orderId === orderId);
    return stop ? Object.assign(stop, { position: index + 1 }) : { id: randomUUID(), orderId, position: index + 1, outcome: 'pending', novelty: '' };
  });

export function createRoute(tenant, body) {
  const request = checkedCreation(tenant, body);
  const content = canonicalJson(request);
  const earlier = tenant.deliveries.routes.find((route) => route.id === request.routeId);
  if (earlier) {
    if (tenant.deliveries.routeRequests.get(earlier.id) === content) return earlier;
    refuse(409, 'Esta ruta ya se creó con otro contenido.');
  }
  requireFreeOrders(tenant, request.orderIds);
  tenant.deliveries.lastRouteNumber += 1;
  const route = {
    id: request.routeId,
    number: `RUT-${tenant.deliveries.lastRouteNumber}`,
    date: request.date,
    driver: request.driver,
    status: routeStates.draft,
    createdAt: new Date().toISOString(),
    stops: numberedStops(request.orderIds),
  };
  tenant.deliveries.routes.push(route);
  tenant.deliveries.routeRequests.set(route.id, content);
  return route;
}

export function requireRoute(tenant, id) {
  const route = tenant.deliveries.routes.find((entry) => entry.id === String(id).toLowerCase());
  return route ?? refuse(404, 'Ruta no encontrada.');
}

export function reorderRoute(tenant, route, body) {
  if (route.status !== routeStates.draft) refuse(409, 'Solo una ruta por salir puede cambiar el orden de sus paradas.');
  const ids = checkedOrderIds(tenant, body.orderIds);
  const held = route.stops.map((stop) => stop.orderId);
  if (ids.length !== held.length || !ids.every((id) => held.includes(id))) refuse(409, 'El nuevo orden debe incluir exactamente los pedidos de la ruta.');
  route.stops = numberedStops(ids, route.stops);
  return route;
}

export function dispatchRoute(tenant, route) {
  // A repeated dispatch (an answer lost on the way) finds the route already on the road.
  if (route.status === routeStates.dispatched) return route;
  if (route.status !== routeStates.draft) refuse(409, 'Solo una ruta por salir se puede despachar.');
  if (route.stops.length === 0) refuse(409, 'Una ruta sin paradas no se puede despachar.');
  route.status = routeStates.dispatched;
  return route;
}

export function recordOutcome(tenant, stopId, body) {
  const id = String(stopId).toLowerCase();
  const route = tenant.deliveries.routes.find((entry) => entry.stops.some((stop) => stop.id === id)) ?? refuse(404, 'Parada no encontrada.');
  const stop = route.stops.find((entry) => entry.id === id);
  if (!outcomes.includes(body.outcome)) refuse(400, 'El resultado de la entrega debe ser entregado o no entregado.');
  const novelty = body.novelty ?? '';
  if (typeof novelty !== 'string' || novelty.length > maxNovelty) refuse(400, `La novedad admite hasta ${maxNovelty} caracteres.`);
  if (stop.outcome === body.outcome) return route;
  if (stop.outcome !== 'pending') refuse(409, 'Esta entrega ya tiene otro resultado registrado.');
  if (route.status !== routeStates.dispatched) refuse(409, 'Solo se registran entregas de una ruta en camino.');
  Object.assign(stop, { outcome: body.outcome, novelty });
  if (route.stops.every((entry) => entry.outcome !== 'pending')) route.status = routeStates.completed;
  return route;
}
