import { endpoint } from '../../http/router.mjs';
import { recordedWrite } from '../recordedWrite.mjs';
import { authorizeInitialBalance } from './cashRegisterWrites.mjs';
import { cashStatusOf } from './cashStatuses.mjs';

export const cashEndpoints = [
  endpoint('GET', '/v1/cash-register/status', ({ tenant, user, url }) => cashStatusOf(tenant, url.searchParams.get('branchId') ?? '', user)),
  endpoint('PUT', '/v1/cash-register/initial-balance', ({ tenant, user, body }) => authorizeInitialBalance(tenant, body, user)),
  endpoint('POST', '/v1/cash-register/open', recordedWrite('cash.open')),
  endpoint('POST', '/v1/cash-register/close', recordedWrite('cash.close')),
];
