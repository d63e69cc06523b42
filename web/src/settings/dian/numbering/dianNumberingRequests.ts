// Neither call touches caches or announces changes: nothing else in the app shows this numbering.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import type { DianNumbering, DianNumberingSaveBody } from './dianNumberingRecords';

const numberingPath = '/v1/settings/dian-numbering';

export function getDianNumbering(tenantId: string): Promise<DianNumbering> {
  return apiRequest<DianNumbering>(numberingPath, tenantId, { method: 'GET' });
}

export function saveDianNumbering(tenantId: string, body: DianNumberingSaveBody): Promise<DianNumbering> {
  return apiWrite<DianNumbering>('PUT', numberingPath, tenantId, body);
}
