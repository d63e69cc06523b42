// The owner's requests on operator accounts and report permissions. Always online: the server
// decides who manages the tenant. Passwords travel only in these bodies and are never kept.
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { normalizeOperatorAccount, type OperatorAccount, type ReportPermissions } from './operatorRecords';

export interface NewOperator {
  displayName: string;
  email: string;
  password: string;
  username: string;
}

export interface OperatorIdentity {
  displayName: string;
  email: string;
}

const operatorsPath = '/v1/settings/operators';
const operatorPath = (userId: string) => `${operatorsPath}/${encodeURIComponent(userId)}`;
const permissionsPath = '/v1/settings/permissions';

// The browser must not answer from its cache: a list seen before a change would hide the change.
export async function listOperators(tenantId: string): Promise<OperatorAccount[]> {
  const answer = await apiRequest<{ operators: OperatorAccount[] }>(operatorsPath, tenantId, { cache: 'no-store' });
  return answer.operators.map(normalizeOperatorAccount);
}

export async function createOperator(body: NewOperator, tenantId: string): Promise<OperatorAccount> {
  const answer = await apiWrite<{ operator: OperatorAccount }>('POST', operatorsPath, tenantId, body);
  return normalizeOperatorAccount(answer.operator);
}

export async function updateOperatorIdentity(userId: string, body: OperatorIdentity, tenantId: string): Promise<OperatorAccount> {
  const answer = await apiWrite<{ operator: OperatorAccount }>('PATCH', `${operatorPath(userId)}/identity`, tenantId, body);
  return normalizeOperatorAccount(answer.operator);
}

export async function resetOperatorPassword(userId: string, password: string, tenantId: string): Promise<OperatorAccount> {
  const answer = await apiWrite<{ operator: OperatorAccount }>('PUT', `${operatorPath(userId)}/password`, tenantId, { password });
  return normalizeOperatorAccount(answer.operator);
}

export function getReportPermissions(tenantId: string): Promise<ReportPermissions> {
  return apiRequest<ReportPermissions>(permissionsPath, tenantId, { cache: 'no-store' });
}

/** The sales report reads these limits, so its windows hear of the change. */
export async function saveReportPermissions(permissions: ReportPermissions, tenantId: string): Promise<ReportPermissions> {
  const answer = await apiWrite<ReportPermissions>('PUT', permissionsPath, tenantId, permissions);
  publishDataChange(tenantId, ['sales']);
  return answer;
}
