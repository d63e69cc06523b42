// The owner's one-field product edits. Each drops the cached catalogue and tells every window.
import { apiWrite } from '../../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange, type DataChangeTopic } from '../../../core/bus/dataChangeBus';
import type { Product } from '../../records/product';

export interface ProductEditAnswer {
  product: Product;
}

export interface ProductDeleteAnswer {
  product: { id: string };
}

const editTopics: readonly DataChangeTopic[] = ['products', 'inventory'];

async function edit<T>(method: string, path: string, tenantId: string, body: unknown, topics = editTopics): Promise<T> {
  const answer = await apiWrite<T>(method, path, tenantId, body);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, topics);
  return answer;
}

const productPath = (productId: string) => `/v1/products/${encodeURIComponent(productId)}`;

export function renameProduct(productId: string, name: string, tenantId: string) {
  return edit<ProductEditAnswer>('PATCH', `${productPath(productId)}/name`, tenantId, { name });
}

export function updateProductBarcode(productId: string, barcode: string, tenantId: string) {
  return edit<ProductEditAnswer>('PATCH', `${productPath(productId)}/barcode`, tenantId, { barcode });
}

export function updateProductGroup(productId: string, groupId: string | null, tenantId: string) {
  return edit<ProductEditAnswer>('PATCH', `${productPath(productId)}/group`, tenantId, { groupId });
}

export function updateProductTaxRate(productId: string, taxRate: number, tenantId: string) {
  return edit<ProductEditAnswer>('PATCH', `${productPath(productId)}/tax-rate`, tenantId, { taxRate });
}

export function deleteProduct(productId: string, tenantId: string) {
  return edit<ProductDeleteAnswer>('DELETE', productPath(productId), tenantId, undefined);
}

export function setProductPrice(productId: string, priceListId: string, priceCop: number, tenantId: string) {
  return edit<ProductEditAnswer>('PUT', `${productPath(productId)}/prices/${encodeURIComponent(priceListId)}`, tenantId, { priceCop }, [
    ...editTopics,
    'price-lists',
  ]);
}
