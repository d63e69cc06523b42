import { canManageTenant } from '../../shared/access.mjs';
import { decodedSegment, HttpError, sendJson } from '../../http/httpIo.mjs';
import { saveBillingProfile } from './settingsBillingProfile.mjs';
import { saveCashRules } from './settingsCashRules.mjs';
import { catalogueKinds, createOption, setOptionActive } from './settingsCatalogues.mjs';
import { saveCreditSettings } from './settingsCredit.mjs';
import { saveInvoiceLines, saveInvoicePriceRule } from './settingsSellingRules.mjs';

// The writes of the settings page. Members read the settings through the
// bootstraps; only users who manage the tenant change them. Every refusal
// changes nothing.

const isPlatformAdmin = (user) => user.appMetadata?.platform_role === 'super_admin';

const fixedRoutes = {
  'PUT /v1/settings/billing-profile': (tenant, user, body) => saveBillingProfile(tenant, body, isPlatformAdmin(user)),
  'PUT /v1/settings/invoice-lines': (tenant, user, body) => saveInvoiceLines(tenant, body),
  'PUT /v1/settings/invoice-price-rules': (tenant, user, body) => saveInvoicePriceRule(tenant, body),
  'PUT /v1/settings/credit': (tenant, user, body) => saveCreditSettings(tenant, body),
  'PUT /v1/settings/cash-register': (tenant, user, body) => saveCashRules(tenant, body),
};

// "POST /v1/settings/{kind}" and "PUT /v1/settings/{kind}/{id}/active".
function catalogueRoute(method, pathname) {
  const [, , , kind, ...rest] = pathname.split('/');
  if (!catalogueKinds.includes(kind)) return undefined;
  if (method === 'POST' && rest.length === 0) return (tenant, user, body) => createOption(tenant, kind, body);
  if (method === 'PUT' && rest.length === 2 && rest[1] === 'active') {
    const id = decodedSegment(rest[0]);
    return (tenant, user, body) => setOptionActive(tenant, kind, id, body);
  }
  return undefined;
}

// True when the route was a settings write and has been answered.
export function handleSettings(world, tenant, user, route, res, url, body) {
  if (!url.pathname.startsWith('/v1/settings/')) return false;
  const write = fixedRoutes[route] ?? catalogueRoute(route.slice(0, route.indexOf(' ')), url.pathname);
  if (!write) return false;
  if (!canManageTenant(world, user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede cambiar esta configuración.');
  sendJson(res, 200, write(tenant, user, body));
  return true;
}
