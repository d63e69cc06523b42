import { endpoint } from '../../http/router.mjs';
import { teamManagersOnly } from '../guards.mjs';
import { identityOf, updateAccountIdentity, usernameLogin } from './accountIdentity.mjs';
import { createOperator, operatorAccount, operatorAccountsOf, operatorNamed, resetPassword, updateIdentity } from './operatorAccounts.mjs';
import { setupTenant } from './tenantSetup.mjs';

// Signing in, the self-service setup of a tenant, the account's own identity
// and the owner's management of the tenant's operators.

const operatorChange = (change) =>
  teamManagersOnly(({ world, tenant, params, body }) => ({ operator: operatorAccount(world, change(world, operatorNamed(world, tenant, params.userId), body ?? {})) }));

export const accountEndpoints = [
  endpoint('POST', '/v1/auth/username-login', ({ world, body }) => usernameLogin(world, body), { public: true }),
  // Made by a newcomer, who has no session and no tenant yet.
  endpoint('POST', '/v1/setup/tenants', ({ world, body }) => setupTenant(world, body), { public: true, status: 201 }),
  endpoint('GET', '/v1/account/identity', ({ user }) => identityOf(user)),
  endpoint('PATCH', '/v1/account/identity', ({ world, user, body }) => updateAccountIdentity(world, user, body)),
  endpoint('GET', '/v1/settings/operators', teamManagersOnly(({ world, tenant }) => ({ operators: operatorAccountsOf(world, tenant.id) }))),
  endpoint('POST', '/v1/settings/operators', teamManagersOnly(({ world, tenant, body }) => ({ operator: operatorAccount(world, createOperator(world, tenant, body ?? {})) }))),
  endpoint('PATCH', '/v1/settings/operators/:userId/identity', operatorChange(updateIdentity)),
  endpoint('PUT', '/v1/settings/operators/:userId/password', operatorChange((world, operator, body) => resetPassword(operator, body))),
];
