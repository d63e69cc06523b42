// The declaration request; a saved one is announced so the purchasing pages read it again.
import { apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { WithholdingRemittanceAnswer, WithholdingRemittanceRequest } from './remittanceRecords';

export async function declareWithholdingRemittance(withholdingId: string, request: WithholdingRemittanceRequest, tenantId: string): Promise<WithholdingRemittanceAnswer> {
  const answer = await apiWrite<WithholdingRemittanceAnswer>('POST', `/v1/purchase-withholdings/${encodeURIComponent(withholdingId)}/remittance`, tenantId, request);
  publishDataChange(tenantId, ['purchases']);
  return answer;
}
