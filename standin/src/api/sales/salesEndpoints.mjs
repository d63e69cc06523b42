import { endpoint } from '../../http/router.mjs';
import { HttpError, routeNotFound } from '../../http/httpIo.mjs';
import { recordedWrite } from '../recordedWrite.mjs';
import { listCreditNotes } from './creditNotes.mjs';
import { listCorrections } from './saleCorrections.mjs';
import { listCancellations, requireOwner, voidPreview } from './saleVoids.mjs';
import { listSales, readSale } from './sales.mjs';
import { requireReturnsAccess } from './salesReturns.mjs';

// Selling: the sale screen's bootstrap, sales and returns, the sales list, and
// the invoice management page's corrections and internal voids of one sale.
// Writes go through applyWrite, so a retried request id answers the first result.

function writeBody(body, saleId) {
  if (!body || typeof body !== 'object' || Array.isArray(body)) throw new HttpError(400, 'El cuerpo de la solicitud debe ser un objeto JSON.');
  return { ...body, saleId };
}

// A write on one sale, by its owners only; the sale's id is read before anything is checked.
const ownersWrite = (kind) => (call) => {
  const saleId = call.params.id;
  requireOwner(call.tenant, call.user);
  return recordedWrite(kind)({ ...call, body: writeBody(call.body, saleId) });
};

const recordedReturn = recordedWrite('sales.return');

export const salesEndpoints = [
  endpoint('GET', '/v1/commercial/bootstrap', ({ tenant }) => tenant.commercial),
  endpoint('POST', '/v1/sales', recordedWrite('sale.create')),
  endpoint('POST', '/v1/sales-returns', (call) => {
    requireReturnsAccess(call.tenant, call.user);
    return recordedReturn(call);
  }),
  endpoint('GET', '/v1/sales/cancellations', ({ tenant }) => listCancellations(tenant)),
  endpoint('GET', '/v1/sales/:id/corrections', ({ tenant, params }) => listCorrections(tenant, params.id)),
  endpoint('GET', '/v1/sales/:id/internal-void-preview', ({ tenant, user, params }) => voidPreview(tenant, user, params.id)),
  endpoint('POST', '/v1/sales/:id/corrections', ownersWrite('sale.correction')),
  endpoint('POST', '/v1/sales/:id/internal-void', ownersWrite('sale.void')),
  // The path of a sale's void is never read as the id of a sale.
  endpoint('GET', '/v1/sales/:id/internal-void', routeNotFound, { unlisted: true }),
  endpoint('GET', '/v1/sales', ({ tenant, user, url }) => listSales(tenant, user, url.searchParams)),
  endpoint('GET', '/v1/sales-credit-notes', ({ tenant, url }) => listCreditNotes(tenant, url.searchParams)),
  // The rest of the path is the sale's id, slashes and all.
  endpoint('GET', '/v1/sales/*', ({ tenant, user, url }) => readSale(tenant, user, decodeURIComponent(url.pathname.slice('/v1/sales/'.length)))),
];
