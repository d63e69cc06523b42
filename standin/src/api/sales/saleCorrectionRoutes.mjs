import { applyWrite } from '../../shared/business.mjs';
import { decodedSegment, HttpError } from '../../http/httpIo.mjs';
import { listCorrections } from './saleCorrections.mjs';
import { listCancellations, requireOwner, voidPreview } from './saleVoids.mjs';

// The routes of the invoice management page: corrections and internal voids
// of one sale, and the void records of the tenant. Writes go through
// applyWrite, so a retried request id answers the first result.

const salePath = /^\/v1\/sales\/([^/]+)\/(corrections|internal-void-preview|internal-void)$/;

function writeBody(body, saleId) {
  if (!body || typeof body !== 'object' || Array.isArray(body)) throw new HttpError(400, 'El cuerpo de la solicitud debe ser un objeto JSON.');
  return { ...body, saleId };
}

// Answers the route's result, or undefined when the route is not one of these.
export function saleCorrectionRoute(tenant, user, method, url, body) {
  if (method === 'GET' && url.pathname === '/v1/sales/cancellations') return listCancellations(tenant);
  const match = salePath.exec(url.pathname);
  if (!match) return undefined;
  const saleId = decodedSegment(match[1]);
  const route = `${method} ${match[2]}`;
  switch (route) {
    case 'GET corrections':
      return listCorrections(tenant, saleId);
    case 'GET internal-void-preview':
      return voidPreview(tenant, user, saleId);
    case 'POST corrections':
      requireOwner(tenant, user);
      return applyWrite(tenant, 'sale.correction', writeBody(body, saleId), user);
    case 'POST internal-void':
      requireOwner(tenant, user);
      return applyWrite(tenant, 'sale.void', writeBody(body, saleId), user);
    default:
      throw new HttpError(404, 'Ruta no encontrada.');
  }
}
