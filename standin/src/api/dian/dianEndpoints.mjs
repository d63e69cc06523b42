import { endpoint } from '../../http/router.mjs';
import { managersOnly } from '../guards.mjs';
import { configurationOf, saveDianActivation } from './dianActivation.mjs';
import { numberingOf, saveDianNumbering } from './dianNumbering.mjs';
import { runDianPreflight } from './dianPreflight.mjs';
import { advanceTestSet, startTestSet } from './dianTestSet.mjs';

// The tenant's enablement with the tax authority and its production
// numbering. Members read; only managers of the tenant save, validate or run
// the test set.

const configurationAnswer = (tenant) => ({ configuration: configurationOf(tenant.id, tenant.dian.activation, tenant.dian.run) });

export const dianEndpoints = [
  endpoint('GET', '/v1/settings/dian-activation', ({ tenant }) => configurationAnswer(tenant)),
  endpoint('GET', '/v1/settings/dian-activation/test-set', ({ tenant }) => ({ run: structuredClone(tenant.dian.run) })),
  endpoint('GET', '/v1/settings/dian-numbering', ({ tenant }) => numberingOf(tenant.dian.numbering)),
  endpoint('PUT', '/v1/settings/dian-activation', managersOnly(({ tenant, body }) => {
    saveDianActivation(tenant.dian.activation, body);
    return configurationAnswer(tenant);
  })),
  endpoint('POST', '/v1/settings/dian-activation/preflight', managersOnly(({ tenant }) => runDianPreflight(tenant.id, tenant.dian.activation))),
  endpoint('POST', '/v1/settings/dian-activation/test-set/start', managersOnly(({ tenant }) => startTestSet(tenant.dian))),
  endpoint('POST', '/v1/settings/dian-activation/test-set/advance', managersOnly(({ tenant }) => advanceTestSet(tenant.dian))),
  endpoint('PUT', '/v1/settings/dian-numbering', managersOnly(({ tenant, body }) => saveDianNumbering(tenant.dian.numbering, tenant.commercial.billingProfile, body))),
];
