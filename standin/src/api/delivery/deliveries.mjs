import { activeMembership, isDirection } from '../../shared/access.mjs';
import { checkedOrderRequest } from './deliveryOrderRequest.mjs';
import { checkedPackages } from './deliveryPackages.mjs';
import { canonicalJson } from '../../shared/canonicalJson.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// Delivery orders: taken without selling or reserving anything, prepared into
// packages, invoiced once by a sale that names them. The server decides every
// change of state, so a repeated or stale request can never invoice twice.

// routeRequests: the content each route was created with, by route id, to tell a retry from a clash.
export const emptyDeliveries = () => ({ orders: [], routes: [], lastNumber: 0, lastRouteNumber: 0, routeRequests: new Map() });

// Owners, platform administrators and operators whose "orders" switch is on.
export function requireOrdersAccess(tenant, user) {
  const operatorAllowed = activeMembership(user, tenant.id)?.role === 'operator' && tenant.operatorModules.orders === true;
  if (!isDirection(user, tenant.id) && !operatorAllowed) throw new HttpError(403, 'Tu perfil no tiene permiso para gestionar pedidos.');
}

const findOrder = (tenant, id) => tenant.deliveries.orders.find((order) => order.id === String(id).toLowerCase());

export function requireOrder(tenant, id) {
  const order = findOrder(tenant, id);
  if (!order) throw new HttpError(404, 'Pedido no encontrado.');
  return order;
}

// The order as the orders page reads it: the customer's name and phone as they are now.
export function orderView(tenant, order) {
  const customers = [...tenant.commercial.customers, ...tenant.searchOnlyCustomers];
  const customer = customers.find((entry) => entry.id === order.customerId);
  const { city, ...rest } = structuredClone(order);
  return { ...rest, ...(city ? { city } : {}), customerName: customer?.name ?? '', customerPhone: customer?.phone ?? '' };
}

export function saveOrder(tenant, body) {
  const earlier = typeof body.orderId === 'string' ? findOrder(tenant, body.orderId) : undefined;
  if (earlier && earlier.status !== 'draft') throw new HttpError(409, 'Este pedido ya no se puede editar.');
  const { orderId, ...fields } = checkedOrderRequest(tenant, body);
  // A retried creation finds its own draft and replaces it: one order, one number.
  if (earlier) return Object.assign(earlier, fields);
  tenant.deliveries.lastNumber += 1;
  const order = { id: orderId, number: `PED-${tenant.deliveries.lastNumber}`, status: 'draft', createdAt: new Date().toISOString(), ...fields, packages: [] };
  tenant.deliveries.orders.push(order);
  return order;
}

const preparationRefused = () => new HttpError(409, 'Solo un pedido por preparar puede confirmar sus paquetes.');

export function prepareOrder(order, body) {
  if (order.status !== 'draft' && order.status !== 'prepared') throw preparationRefused();
  const packages = checkedPackages(order, body.packages);
  if (order.status === 'draft') return Object.assign(order, { status: 'prepared', packages });
  // The same packages sent again (an answer lost on the way) are already there.
  if (canonicalJson(packages) === canonicalJson(order.packages)) return order;
  throw preparationRefused();
}

export function reopenOrder(order) {
  if (order.status === 'draft') return order;
  if (order.status !== 'prepared') throw new HttpError(409, 'Solo un pedido listo para facturar se puede volver a editar.');
  return Object.assign(order, { status: 'draft', packages: [] });
}

export function cancelOrder(order) {
  if (order.status === 'cancelled') return order;
  if (order.status === 'invoiced') throw new HttpError(409, 'Un pedido facturado no se puede cancelar.');
  return Object.assign(order, { status: 'cancelled' });
}

// The order a sale names, which must be waiting for its invoice; throws before any change.
export function orderToInvoice(tenant, orderId) {
  const order = typeof orderId === 'string' ? findOrder(tenant, orderId) : undefined;
  if (!order) throw new HttpError(400, 'El pedido de la venta no existe en este negocio.');
  if (order.status === 'invoiced') throw new HttpError(409, 'Este pedido ya fue facturado.');
  if (order.status !== 'prepared') throw new HttpError(409, 'Este pedido no está listo para facturar. Confirma sus paquetes primero.');
  return order;
}

// What the delivery must collect: the credit part stays owed, the rest was paid.
export function settlementOf(sale) {
  return sale.creditPrincipalCop > 0 ? { kind: 'credit', balanceCop: sale.creditPrincipalCop } : { kind: 'paid', balanceCop: 0 };
}

export function markOrderInvoiced(order, sale, settlement = settlementOf(sale)) {
  Object.assign(order, { status: 'invoiced', saleId: sale.id, saleNumber: sale.number, saleTotalCop: sale.totalCop, settlement });
}
