import { isTenantMember } from '../shared/access.mjs';
import { handleAccount, usernameLogin } from './accounts/accountRoutes.mjs';
import { applyWrite } from '../shared/business.mjs';
import { authorizeInitialBalance } from './cash/cashRegisterWrites.mjs';
import { cashStatusOf } from './cash/cashStatuses.mjs';
import { handleCustomers } from './customers/customers.mjs';
import { handleDeliveries } from './delivery/deliveries.mjs';
import { handleDian } from './dian/dianRoutes.mjs';
import { authenticatedUser } from '../hosted/auth/hostedAuth.mjs';
import { HttpError, sendJson } from '../http/httpIo.mjs';
import { handleInventory } from './inventory/inventoryRoutes.mjs';
import { pull, push, registerDevice } from './offline/offlineSync.mjs';
import { handleOperatorAccounts } from './accounts/operatorAccounts.mjs';
import { portfolioView } from './portfolio/portfolioView.mjs';
import { handlePurchasing } from './purchasing/purchasingRoutes.mjs';
import { handleReportPermissions } from './settings/reportPermissions.mjs';
import { saleCorrectionRoute } from './sales/saleCorrectionRoutes.mjs';
import { saleRead } from './sales/sales.mjs';
import { setupTenant } from './accounts/tenantSetup.mjs';
import { salesReportRead } from './reports/salesReports.mjs';
import { requireReturnsAccess } from './sales/salesReturns.mjs';
import { handleSettings } from './settings/settingsRoutes.mjs';

// The remote API server's endpoints that the web application's core uses.

const writeRoutes = {
  'POST /v1/sales': 'sale.create',
  'POST /v1/portfolio/payments': 'portfolio.payment',
  'POST /v1/cash-register/open': 'cash.open',
  'POST /v1/cash-register/close': 'cash.close',
  'POST /v1/inventory/movements': 'inventory.movement',
  'POST /v1/inventory/transfers': 'inventory.transfer',
  'POST /v1/sales-returns': 'sales.return',
};

// Bearer token first (401), then membership of the tenant named by x-tenant-id (403).
function authorise(world, req) {
  const user = authenticatedUser(world, req);
  if (!user) throw new HttpError(401, 'La sesión no es válida. Inicia sesión de nuevo.');
  const tenantId = req.headers['x-tenant-id'];
  const tenant = typeof tenantId === 'string' ? world.tenants.get(tenantId) : undefined;
  if (!tenant || !isTenantMember(user, tenantId)) {
    throw new HttpError(403, 'No tienes acceso a este negocio.');
  }
  return { user, tenant };
}

export function handleApi(world, req, res, url, body) {
  const route = `${req.method} ${url.pathname}`;
  if (route === 'GET /health/live') return sendJson(res, 200, { status: 'ok' });
  if (!url.pathname.startsWith('/v1/')) throw new HttpError(404, 'Ruta no encontrada.');
  if (route === 'POST /v1/auth/username-login') return sendJson(res, 200, usernameLogin(world, body));
  // Made by a newcomer, who has no session and no tenant yet.
  if (route === 'POST /v1/setup/tenants') return sendJson(res, 201, setupTenant(world, body));
  const { user, tenant } = authorise(world, req);
  if (handleAccount(world, route, res, user, body)) return;
  if (handleCustomers(tenant, route, res, url, body)) return;
  if (handleInventory(tenant, user, route, res, url, body)) return;
  if (handlePurchasing(tenant, user, route, res, url, body)) return;
  if (handleOperatorAccounts(world, tenant, user, req.method, res, url, body)) return;
  if (handleReportPermissions(world, tenant, user, route, res, body)) return;
  if (handleDian(world, tenant, user, route, res, body)) return;
  if (handleSettings(world, tenant, user, route, res, url, body)) return;
  if (handleDeliveries(tenant, user, route, res, url, body)) return;

  if (route === 'POST /v1/sales-returns') requireReturnsAccess(tenant, user);
  if (writeRoutes[route]) return sendJson(res, 200, applyWrite(tenant, writeRoutes[route], body, user));
  const managed = saleCorrectionRoute(tenant, user, req.method, url, body);
  if (managed) return sendJson(res, 200, managed);
  const sales = saleRead(tenant, user, route, url) ?? salesReportRead(tenant, user, route, url);
  if (sales) return sendJson(res, 200, sales);
  switch (route) {
    case 'GET /v1/commercial/bootstrap':
      return sendJson(res, 200, tenant.commercial);
    case 'GET /v1/portfolio':
      return sendJson(res, 200, portfolioView(tenant));
    case 'GET /v1/cash-register/status':
      return sendJson(res, 200, cashStatusOf(tenant, url.searchParams.get('branchId') ?? '', user));
    case 'PUT /v1/cash-register/initial-balance':
      return sendJson(res, 200, authorizeInitialBalance(tenant, body, user));
    case 'GET /v1/offline/capabilities':
      return sendJson(res, 200, { cloudWorkerReady: tenant.cloudWorkerReady });
    case 'POST /v1/offline/devices':
      return sendJson(res, 200, registerDevice(tenant, body));
    case 'POST /v1/offline/push':
      return sendJson(res, 200, push(tenant, body, user));
    case 'GET /v1/offline/pull':
      return sendJson(res, 200, pull(tenant, url.searchParams));
    default:
      throw new HttpError(404, 'Ruta no encontrada.');
  }
}
