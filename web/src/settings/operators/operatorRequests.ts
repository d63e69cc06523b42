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

// "Accesos de operadores" and "Permisos" both read the list as the page opens: a read that
// starts while another is on its way takes that one's answer. A write drops the read on its
// way, so a read after the write sees the change.
const listsOnTheirWay = new Map<string, Promise<OperatorAccount[]>>();

// The browser must not answer from its cache: a list seen before a change would hide the change.
async function readOperators(tenantId: string): Promise<OperatorAccount[]> {
  const answer = await apiRequest<{ operators: OperatorAccount[] }>(operatorsPath, tenantId, { cache: 'no-store' });
  return answer.operators.map(normalizeOperatorAccount);
}

export function listOperators(tenantId: string): Promise<OperatorAccount[]> {
  const onItsWay = listsOnTheirWay.get(tenantId);
  if (onItsWay) return onItsWay;
  const read = readOperators(tenantId).finally(() => {
    if (listsOnTheirWay.get(tenantId) === read) listsOnTheirWay.delete(tenantId);
  });
  listsOnTheirWay.set(tenantId, read);
  return read;
}

async function writeOperator(method: 'POST' | 'PATCH' | 'PUT', path: string, tenantId: string, body: object): Promise<OperatorAccount> {
  const answer = await apiWrite<{ operator: OperatorAccount }>(method, path, tenantId, body);
  listsOnTheirWay.delete(tenantId);
  return normalizeOperatorAccount(answer.operator);
}

export function createOperator(body: NewOperator, tenantId: string): Promise<OperatorAccount> {
  return writeOperator('POST', operatorsPath, tenantId, body);
}

export function updateOperatorIdentity(userId: string, body: OperatorIdentity, tenantId: string): Promise<OperatorAccount> {
  return writeOperator('PATCH', `${operatorPath(userId)}/identity`, tenantId, body);
}

export function resetOperatorPassword(userId: string, password: string, tenantId: string): Promise<OperatorAccount> {
  return writeOperator('PUT', `${operatorPath(userId)}/password`, tenantId, { password });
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
