import { apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CashStatus, InitialBalanceRequest } from '../../core/records/cashRecords';

/**
 * Authorises a branch's first cash balance. Always online: an amount that only an owner may fix
 * must be seen by the server before any opening counts on it.
 */
export async function authorizeInitialCashBalance(request: InitialBalanceRequest, tenantId: string): Promise<CashStatus> {
  const status = await apiWrite<CashStatus>('PUT', '/v1/cash-register/initial-balance', tenantId, request);
  publishDataChange(tenantId, ['cash']);
  return status;
}
