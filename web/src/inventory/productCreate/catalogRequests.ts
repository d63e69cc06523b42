// The price lists and product groups of the tenant: read them, and add one from the product form.
// A new one changes the inventory bootstrap, so it is dropped and the readers are told.
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { PriceList, ProductGroup } from '../records/product';

export async function listPriceLists(tenantId: string): Promise<PriceList[]> {
  const answer = await apiRequest<{ priceLists: PriceList[] }>('/v1/price-lists', tenantId, {});
  return answer.priceLists;
}

export async function createPriceList(name: string, tenantId: string): Promise<PriceList> {
  const answer = await apiWrite<{ priceList: PriceList }>('POST', '/v1/price-lists', tenantId, { name });
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['price-lists', 'products', 'inventory']);
  return answer.priceList;
}

export async function listProductGroups(tenantId: string): Promise<ProductGroup[]> {
  const answer = await apiRequest<{ groups?: ProductGroup[] }>('/v1/product-groups', tenantId, {});
  return answer.groups ?? [];
}

export async function createProductGroup(name: string, tenantId: string): Promise<ProductGroup> {
  const answer = await apiWrite<{ group: ProductGroup }>('POST', '/v1/product-groups', tenantId, { name });
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['product-groups', 'inventory']);
  return answer.group;
}
