import { addPriceList, addProductGroup, listPriceLists, listProductGroups } from './catalogueLists.mjs';
import { decodedSegment, sendJson } from '../../http/httpIo.mjs';
import { listInventoryMovements } from './inventoryMovements.mjs';
import { listTransfers } from './inventoryTransfers.mjs';
import { deleteProduct, editableFields, editProductField, setProductPrice } from './productEdits.mjs';
import { createProduct, inventoryBootstrap } from './products.mjs';

// The catalogue and stock reads, and the catalogue writes. Recording a movement
// or a transfer is a write with a request id, answered with the other writes.

const routes = {
  'GET /v1/inventory/bootstrap': (tenant, user) => inventoryBootstrap(tenant, user),
  'POST /v1/products': (tenant, user, url, body) => createProduct(tenant, body, user),
  'GET /v1/price-lists': (tenant) => listPriceLists(tenant),
  'POST /v1/price-lists': (tenant, user, url, body) => addPriceList(tenant, body),
  'GET /v1/product-groups': (tenant) => listProductGroups(tenant),
  'POST /v1/product-groups': (tenant, user, url, body) => addProductGroup(tenant, body),
  'GET /v1/inventory/movements': (tenant, user, url) => listInventoryMovements(tenant, url.searchParams, user),
  'GET /v1/inventory/transfers': (tenant) => listTransfers(tenant),
};

// Routes of one product, "/v1/products/{id}/…", matched on the decoded path segments.
const productRoutes = [
  {
    matches: (method, rest) => method === 'PATCH' && rest.length === 1 && editableFields.includes(rest[0]),
    answer: (tenant, user, id, rest, body) => editProductField(tenant, user, id, rest[0], body),
  },
  {
    matches: (method, rest) => method === 'PUT' && rest.length === 2 && rest[0] === 'prices',
    answer: (tenant, user, id, rest, body) => setProductPrice(tenant, user, id, rest[1], body),
  },
  {
    matches: (method, rest) => method === 'DELETE' && rest.length === 0,
    answer: (tenant, user, id) => deleteProduct(tenant, user, id),
  },
];

function productRouteAnswer(tenant, user, method, pathname, body) {
  const [root, version, collection, ...segments] = pathname.split('/');
  if (root !== '' || version !== 'v1' || collection !== 'products' || segments.length === 0) return undefined;
  const [id, ...rest] = segments.map(decodedSegment);
  const route = productRoutes.find((entry) => entry.matches(method, rest));
  return route?.answer(tenant, user, id, rest, body);
}

// True when the route was an inventory route and has been answered.
export function handleInventory(tenant, user, route, res, url, body) {
  const answer = routes[route]
    ? routes[route](tenant, user, url, body)
    : productRouteAnswer(tenant, user, route.slice(0, route.indexOf(' ')), url.pathname, body);
  if (answer === undefined) return false;
  sendJson(res, 200, answer);
  return true;
}
