import { endpoint } from '../../http/router.mjs';
import { managersOnly, requireManager, teamManagersOnly } from '../guards.mjs';
import { reportPermissionsOf, savePermissions } from './reportPermissions.mjs';
import { saveBillingProfile } from './settingsBillingProfile.mjs';
import { saveCashRules } from './settingsCashRules.mjs';
import { catalogueKinds, createOption, setOptionActive } from './settingsCatalogues.mjs';
import { saveCreditSettings } from './settingsCredit.mjs';
import { saveInvoiceLines, saveInvoicePriceRule } from './settingsSellingRules.mjs';

// The writes of the settings page and the sales reports' permissions. Members
// read the settings through the bootstraps; only users who manage the tenant
// change them. Every refusal changes nothing.

const isPlatformAdmin = (user) => user.appMetadata?.platform_role === 'super_admin';

export const settingsEndpoints = [
  endpoint('GET', '/v1/settings/permissions', teamManagersOnly(({ tenant }) => reportPermissionsOf(tenant))),
  endpoint('PUT', '/v1/settings/permissions', teamManagersOnly(({ world, tenant, body }) => savePermissions(world, tenant, body))),
  endpoint('PUT', '/v1/settings/billing-profile', managersOnly(({ tenant, user, body }) => saveBillingProfile(tenant, body, isPlatformAdmin(user)))),
  endpoint('PUT', '/v1/settings/invoice-lines', managersOnly(({ tenant, body }) => saveInvoiceLines(tenant, body))),
  endpoint('PUT', '/v1/settings/invoice-price-rules', managersOnly(({ tenant, body }) => saveInvoicePriceRule(tenant, body))),
  endpoint('PUT', '/v1/settings/credit', managersOnly(({ tenant, body }) => saveCreditSettings(tenant, body))),
  endpoint('PUT', '/v1/settings/cash-register', managersOnly(({ tenant, body }) => saveCashRules(tenant, body))),
  ...catalogueKinds.flatMap((kind) => [
    endpoint('POST', `/v1/settings/${kind}`, managersOnly(({ tenant, body }) => createOption(tenant, kind, body))),
    endpoint('PUT', `/v1/settings/${kind}/:id/active`, (call) => {
      // The option's id is read first: a malformed one names no route, whoever
      // asks; an empty one names no option.
      const { id } = call.params;
      requireManager(call);
      return setOptionActive(call.tenant, kind, id, call.body);
    }, { emptyParams: true }),
  ]),
];
