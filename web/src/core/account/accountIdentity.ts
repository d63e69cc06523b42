import { apiRequest, apiWrite } from '../api/apiRequest';

export interface AccountIdentity {
  email: string;
  username: string;
  pendingEmail?: string;
}

export interface AccountIdentityUpdate {
  email: string;
  username: string;
  currentPassword: string;
}

export function getAccountIdentity(tenantId: string): Promise<AccountIdentity> {
  return apiRequest<AccountIdentity>('/v1/account/identity', tenantId, {});
}

export function updateAccountIdentity(request: AccountIdentityUpdate, tenantId: string): Promise<{ identity: AccountIdentity; warning?: string }> {
  return apiWrite('PATCH', '/v1/account/identity', tenantId, request);
}
