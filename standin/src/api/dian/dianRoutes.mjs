import { canManageTenant } from '../../shared/access.mjs';
import { configurationOf, saveDianActivation } from './dianActivation.mjs';
import { numberingOf, saveDianNumbering } from './dianNumbering.mjs';
import { runDianPreflight } from './dianPreflight.mjs';
import { advanceTestSet, startTestSet } from './dianTestSet.mjs';
import { HttpError, sendJson } from '../../http/httpIo.mjs';

// The remote API server's routes of the tenant's enablement with the tax
// authority and of its production numbering. Members read; only managers of
// the tenant save, validate or run the test set.

const configurationAnswer = (tenant) => ({ configuration: configurationOf(tenant.id, tenant.dian.activation, tenant.dian.run) });

const reads = {
  'GET /v1/settings/dian-activation': configurationAnswer,
  'GET /v1/settings/dian-activation/test-set': (tenant) => ({ run: structuredClone(tenant.dian.run) }),
  'GET /v1/settings/dian-numbering': (tenant) => numberingOf(tenant.dian.numbering),
};

const writes = {
  'PUT /v1/settings/dian-activation': (tenant, body) => {
    saveDianActivation(tenant.dian.activation, body);
    return configurationAnswer(tenant);
  },
  'POST /v1/settings/dian-activation/preflight': (tenant) => runDianPreflight(tenant.id, tenant.dian.activation),
  'POST /v1/settings/dian-activation/test-set/start': (tenant) => startTestSet(tenant.dian),
  'POST /v1/settings/dian-activation/test-set/advance': (tenant) => advanceTestSet(tenant.dian),
  'PUT /v1/settings/dian-numbering': (tenant, body) => saveDianNumbering(tenant.dian.numbering, tenant.commercial.billingProfile, body),
};

// True when the route was one of these and has been answered.
export function handleDian(world, tenant, user, route, res, body) {
  const read = Object.hasOwn(reads, route) ? reads[route] : undefined;
  if (read) {
    sendJson(res, 200, read(tenant));
    return true;
  }
  const write = Object.hasOwn(writes, route) ? writes[route] : undefined;
  if (!write) return false;
  if (!canManageTenant(world, user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede cambiar esta configuración.');
  sendJson(res, 200, write(tenant, body));
  return true;
}
