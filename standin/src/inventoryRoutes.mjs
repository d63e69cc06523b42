import { addPriceList, addProductGroup, listPriceLists, listProductGroups } from './catalogueLists.mjs';
import { sendJson } from './httpIo.mjs';
import { listInventoryMovements } from './inventoryMovements.mjs';
import { createProduct, inventoryBootstrap } from './products.mjs';

// The catalogue and stock reads, and the catalogue writes. Recording a movement
// is a write with a request id, answered with the other writes.

const routes = {
  'GET /v1/inventory/bootstrap': (tenant, user) => inventoryBootstrap(tenant, user),
  'POST /v1/products': (tenant, user, url, body) => createProduct(tenant, body, user),
  'GET /v1/price-lists': (tenant) => listPriceLists(tenant),
  'POST /v1/price-lists': (tenant, user, url, body) => addPriceList(tenant, body),
  'GET /v1/product-groups': (tenant) => listProductGroups(tenant),
  'POST /v1/product-groups': (tenant, user, url, body) => addProductGroup(tenant, body),
  'GET /v1/inventory/movements': (tenant, user, url) => listInventoryMovements(tenant, url.searchParams, user),
};

// True when the route was an inventory route and has been answered.
export function handleInventory(tenant, user, route, res, url, body) {
  const answer = routes[route];
  if (!answer) return false;
  sendJson(res, 200, answer(tenant, user, url, body));
  return true;
}
