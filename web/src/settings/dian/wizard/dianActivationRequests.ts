// The remote API calls of the activation card. Only the save changes what other screens read.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import type { DianActivationConfiguration, DianPreflightResult, DianTestSetAnswer, DianTestSetRun } from './dianActivationRecords';

const basePath = '/v1/settings/dian-activation';

export async function getDianActivation(tenantId: string): Promise<DianActivationConfiguration> {
  const answer = await apiRequest<{ configuration: DianActivationConfiguration }>(basePath, tenantId, { method: 'GET' });
  return answer.configuration;
}

export async function saveDianActivation(body: Record<string, unknown>, tenantId: string): Promise<DianActivationConfiguration> {
  const answer = await apiWrite<{ configuration: DianActivationConfiguration }>('PUT', basePath, tenantId, body);
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial']);
  return answer.configuration;
}

export async function getDianTestSet(tenantId: string): Promise<DianTestSetRun | null> {
  const answer = await apiRequest<{ run: DianTestSetRun | null }>(`${basePath}/test-set`, tenantId, { method: 'GET' });
  return answer.run;
}

export function runDianPreflight(tenantId: string): Promise<DianPreflightResult> {
  return apiRequest<DianPreflightResult>(`${basePath}/preflight`, tenantId, { method: 'POST' });
}

export function startDianTestSet(tenantId: string): Promise<DianTestSetAnswer> {
  return apiRequest<DianTestSetAnswer>(`${basePath}/test-set/start`, tenantId, { method: 'POST' });
}

export function advanceDianTestSet(tenantId: string): Promise<DianTestSetAnswer> {
  return apiRequest<DianTestSetAnswer>(`${basePath}/test-set/advance`, tenantId, { method: 'POST' });
}
