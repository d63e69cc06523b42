import { isDirection } from '../../shared/access.mjs';
import { applyWrite } from '../../shared/business.mjs';
import { decodedSegment, HttpError, sendJson } from '../../http/httpIo.mjs';
import { declareRemittance } from './purchaseWithholdings.mjs';
import { listPurchases, purchasePaymentMethods, recentPurchases } from './purchases.mjs';
import { listSupplierPayables } from './supplierPayables.mjs';
import { listSupplierPayments } from './supplierPayments.mjs';
import { supplierPerformance } from './supplierPerformance.mjs';
import { listSupplierReturns } from './supplierReturns.mjs';
import { createSupplier, suppliersByName } from './suppliers.mjs';

// Purchasing is the owners' and the platform administrators' alone: every
// path of it refuses anyone else before reading or changing anything.

const purchasingPaths = [/^\/v1\/purchasing\//, /^\/v1\/suppliers(\/|$)/, /^\/v1\/purchases(\/|$)/, /^\/v1\/supplier-/, /^\/v1\/purchase-withholdings\//];
const remittancePath = /^\/v1\/purchase-withholdings\/([^/]+)\/remittance$/;

function purchasingBootstrap(tenant) {
  const { products, locations } = tenant.inventory;
  return structuredClone({
    suppliers: suppliersByName(tenant.purchasing.suppliers),
    products: products.map(({ id, name, reference, barcode, costPriceCop }) => ({ id, name, reference, barcode, costPriceCop })),
    // The default location first: a new purchase is received there.
    locations: [...locations].sort((a, b) => Number(b.isDefault === true) - Number(a.isDefault === true)).map(({ id, name }) => ({ id, name })),
    paymentMethods: purchasePaymentMethods(tenant).map(({ id, name, isDefault }) => ({ id, name, isDefault: isDefault === true })),
    recentPurchases: recentPurchases(tenant),
  });
}

const routes = {
  'GET /v1/purchasing/bootstrap': (tenant) => purchasingBootstrap(tenant),
  'POST /v1/suppliers': (tenant, user, body) => createSupplier(tenant, body),
  'GET /v1/purchases': (tenant, user, body, url) => listPurchases(tenant, url),
  'POST /v1/purchases': (tenant, user, body) => applyWrite(tenant, 'purchase.create', body, user),
  'GET /v1/supplier-payables': (tenant) => listSupplierPayables(tenant),
  'GET /v1/supplier-payments': (tenant, user, body, url) => listSupplierPayments(tenant, url),
  'POST /v1/supplier-payments': (tenant, user, body) => applyWrite(tenant, 'supplier.payment', body, user),
  'GET /v1/supplier-returns': (tenant) => listSupplierReturns(tenant),
  'POST /v1/supplier-returns': (tenant, user, body) => applyWrite(tenant, 'supplier.return', body, user),
  'GET /v1/supplier-performance': (tenant) => supplierPerformance(tenant),
};

function answerOf(tenant, user, route, url, body) {
  const remittance = route.startsWith('POST ') && remittancePath.exec(url.pathname);
  if (remittance) return declareRemittance(tenant, user, decodedSegment(remittance[1]), body);
  const answer = routes[route];
  if (!answer) throw new HttpError(404, 'Ruta no encontrada.');
  return answer(tenant, user, body, url);
}

// True when the path was a purchasing path and has been answered.
export function handlePurchasing(tenant, user, route, res, url, body) {
  if (!purchasingPaths.some((path) => path.test(url.pathname))) return false;
  if (!isDirection(user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede usar compras.');
  sendJson(res, 200, answerOf(tenant, user, route, url, body));
  return true;
}
