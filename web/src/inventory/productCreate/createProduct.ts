// The product creation request. It goes to the server on its own, not through the gateway: a
// failed connection reaches the operator in the platform's words, and a refusal never resets access.
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { apiTexts } from '../../core/api/apiTexts';
import { getSupabaseClient, readHostedSession } from '../../core/api/hostedClient';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { buildSettings } from '../../core/config/buildSettings';
import type { CreateProductRequest, CreateProductResponse } from '../records/product';
import { productCreateTexts } from './productCreateTexts';

function errorMessageOf(body: unknown): string | undefined {
  const message = (body as { error?: { message?: unknown } } | null)?.error?.message;
  return typeof message === 'string' && message ? message : undefined;
}

function isCreateAnswer(body: unknown): body is CreateProductResponse {
  return typeof body === 'object' && body !== null && 'product' in body;
}

export async function createProduct(request: CreateProductRequest, tenantId: string): Promise<CreateProductResponse> {
  if (!getSupabaseClient() || !tenantId) throw new Error(apiTexts.notConfigured);
  const session = await readHostedSession();
  if (!session) throw new Error(productCreateTexts.signInFirst);
  const response = await fetch(`${buildSettings.remoteApiBaseUrl}/v1/products`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${session.access_token}`, 'Content-Type': 'application/json', 'x-tenant-id': tenantId },
    body: JSON.stringify(request),
  });
  // Read whatever the status: a refusal carries its sentence, and a body that is not JSON fails with the parser's text.
  const body: unknown = await response.json();
  if (!response.ok || !isCreateAnswer(body)) throw new Error(errorMessageOf(body) ?? productCreateTexts.saveFailed);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['products', 'inventory']);
  return body;
}
