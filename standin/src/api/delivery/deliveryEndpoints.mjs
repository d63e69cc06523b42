import { endpoint } from '../../http/router.mjs';
import { routeNotFound } from '../../http/httpIo.mjs';
import { cancelOrder, orderView, prepareOrder, reopenOrder, requireOrder, requireOrdersAccess, saveOrder } from './deliveries.mjs';
import { createRoute, dispatchRoute, recordOutcome, reorderRoute, requireRoute } from './deliveryRoutes.mjs';

// Delivery orders and the routes that take them out. Every path of them,
// known or not, first checks that the user may manage orders.

const ordersAccess = (handler) => (call) => {
  requireOrdersAccess(call.tenant, call.user);
  return handler(call);
};

const orderStep = (step) => ({ tenant, params, body }) => ({ order: orderView(tenant, step(requireOrder(tenant, params.id), body)) });
const routeStep = (step) => ({ tenant, params, body }) => ({ route: structuredClone(step(tenant, requireRoute(tenant, params.id), body ?? {})) });

export const deliveryEndpoints = [
  endpoint('GET', '/v1/deliveries', ({ tenant }) => ({
    orders: tenant.deliveries.orders.map((order) => orderView(tenant, order)),
    routes: structuredClone(tenant.deliveries.routes),
  })),
  endpoint('POST', '/v1/deliveries/orders', ({ tenant, body }) => ({ order: orderView(tenant, saveOrder(tenant, body)) })),
  endpoint('POST', '/v1/deliveries/routes', ({ tenant, body }) => ({ route: structuredClone(createRoute(tenant, body ?? {})) })),
  endpoint('POST', '/v1/deliveries/routes/:id/order', routeStep(reorderRoute)),
  endpoint('POST', '/v1/deliveries/routes/:id/dispatch', routeStep(dispatchRoute)),
  endpoint('POST', '/v1/deliveries/stops/:id/outcome', ({ tenant, params, body }) => ({ route: structuredClone(recordOutcome(tenant, params.id, body ?? {})) })),
  endpoint('POST', '/v1/deliveries/orders/:id/prepare', orderStep(prepareOrder)),
  endpoint('POST', '/v1/deliveries/orders/:id/reopen', orderStep(reopenOrder)),
  endpoint('POST', '/v1/deliveries/orders/:id/cancel', orderStep(cancelOrder)),
  endpoint('*', '/v1/deliveries*', routeNotFound, { unlisted: true }),
].map((entry) => ({ ...entry, handler: ordersAccess(entry.handler) }));
