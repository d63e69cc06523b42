import { endpoint } from '../../http/router.mjs';
import { recordedWrite } from '../recordedWrite.mjs';
import { addPriceList, addProductGroup, listPriceLists, listProductGroups } from './catalogueLists.mjs';
import { listInventoryMovements } from './inventoryMovements.mjs';
import { listTransfers } from './inventoryTransfers.mjs';
import { deleteProduct, editableFields, editProductField, setProductPrice } from './productEdits.mjs';
import { createProduct, inventoryBootstrap } from './products.mjs';

// The catalogue and stock reads, the catalogue writes, and the stock movements
// and transfers, which are writes with a request id.

export const inventoryEndpoints = [
  endpoint('GET', '/v1/inventory/bootstrap', ({ tenant, user }) => inventoryBootstrap(tenant, user)),
  endpoint('POST', '/v1/products', ({ tenant, user, body }) => createProduct(tenant, body, user)),
  endpoint('GET', '/v1/price-lists', ({ tenant }) => listPriceLists(tenant)),
  endpoint('POST', '/v1/price-lists', ({ tenant, body }) => addPriceList(tenant, body)),
  endpoint('GET', '/v1/product-groups', ({ tenant }) => listProductGroups(tenant)),
  endpoint('POST', '/v1/product-groups', ({ tenant, body }) => addProductGroup(tenant, body)),
  endpoint('GET', '/v1/inventory/movements', ({ tenant, user, url }) => listInventoryMovements(tenant, url.searchParams, user)),
  endpoint('GET', '/v1/inventory/transfers', ({ tenant }) => listTransfers(tenant)),
  // One product's paths take an empty id too, which names no product.
  ...[
    ...editableFields.map((field) =>
      endpoint('PATCH', `/v1/products/:id/${field}`, ({ tenant, user, params, body }) => editProductField(tenant, user, params.id, field, body)),
    ),
    endpoint('PUT', '/v1/products/:id/prices/:priceListId', ({ tenant, user, params, body }) => setProductPrice(tenant, user, params.id, params.priceListId, body)),
    endpoint('DELETE', '/v1/products/:id', ({ tenant, user, params }) => deleteProduct(tenant, user, params.id)),
  ].map((entry) => ({ ...entry, emptyParams: true })),
  endpoint('POST', '/v1/inventory/movements', recordedWrite('inventory.movement')),
  endpoint('POST', '/v1/inventory/transfers', recordedWrite('inventory.transfer')),
];
