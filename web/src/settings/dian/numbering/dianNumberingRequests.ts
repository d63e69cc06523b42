// The server prints the selected resolution on the billing profile, so a save drops the cached
// commercial bootstrap and tells its readers to read the new prefix and range.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import type { DianNumbering, DianNumberingSaveBody } from './dianNumberingRecords';

const numberingPath = '/v1/settings/dian-numbering';

export function getDianNumbering(tenantId: string): Promise<DianNumbering> {
  return apiRequest<DianNumbering>(numberingPath, tenantId, { method: 'GET' });
}

export async function saveDianNumbering(tenantId: string, body: DianNumberingSaveBody): Promise<DianNumbering> {
  const answer = await apiWrite<DianNumbering>('PUT', numberingPath, tenantId, body);
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial']);
  return answer;
}
