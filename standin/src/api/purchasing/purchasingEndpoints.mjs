import { isDirection } from '../../shared/access.mjs';
import { endpoint } from '../../http/router.mjs';
import { HttpError, routeNotFound } from '../../http/httpIo.mjs';
import { recordedWrite } from '../recordedWrite.mjs';
import { purchasingBootstrap } from './purchasingBootstrap.mjs';
import { declareRemittance } from './purchaseWithholdings.mjs';
import { listPurchases } from './purchases.mjs';
import { listSupplierPayables } from './supplierPayables.mjs';
import { listSupplierPayments } from './supplierPayments.mjs';
import { supplierPerformance } from './supplierPerformance.mjs';
import { listSupplierReturns } from './supplierReturns.mjs';
import { createSupplier } from './suppliers.mjs';

// Purchasing is the owners' and the platform administrators' alone: every
// path of it, known or not, refuses anyone else before reading or changing anything.

const directionOnly = (handler) => (call) => {
  if (!isDirection(call.user, call.tenant.id)) throw new HttpError(403, 'Solo Dirección puede usar compras.');
  return handler(call);
};

const refusedPaths = ['/v1/purchasing/*', '/v1/suppliers', '/v1/suppliers/*', '/v1/purchases', '/v1/purchases/*', '/v1/supplier-*', '/v1/purchase-withholdings/*'];

export const purchasingEndpoints = [
  endpoint('POST', '/v1/purchase-withholdings/:id/remittance', ({ tenant, user, params, body }) => declareRemittance(tenant, user, params.id, body)),
  endpoint('GET', '/v1/purchasing/bootstrap', ({ tenant }) => purchasingBootstrap(tenant)),
  endpoint('POST', '/v1/suppliers', ({ tenant, body }) => createSupplier(tenant, body)),
  endpoint('GET', '/v1/purchases', ({ tenant, url }) => listPurchases(tenant, url)),
  endpoint('POST', '/v1/purchases', recordedWrite('purchase.create')),
  endpoint('GET', '/v1/supplier-payables', ({ tenant }) => listSupplierPayables(tenant)),
  endpoint('GET', '/v1/supplier-payments', ({ tenant, url }) => listSupplierPayments(tenant, url)),
  endpoint('POST', '/v1/supplier-payments', recordedWrite('supplier.payment')),
  endpoint('GET', '/v1/supplier-returns', ({ tenant }) => listSupplierReturns(tenant)),
  endpoint('POST', '/v1/supplier-returns', recordedWrite('supplier.return')),
  endpoint('GET', '/v1/supplier-performance', ({ tenant }) => supplierPerformance(tenant)),
  ...refusedPaths.map((path) => endpoint('*', path, routeNotFound, { unlisted: true })),
].map((entry) => ({ ...entry, handler: directionOnly(entry.handler) }));
