import { activeMembership } from '../../shared/access.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The owner's declaration, with its support, of whether a withholding kept
// back from a supplier was remitted to the tax authority. It records a fact
// and moves no amount; once remitted it cannot be declared unremitted.

const statuses = ['unremitted', 'remitted'];
const minReference = 8;
const maxReference = 200;

function withholdingNamed(tenant, id) {
  for (const purchase of tenant.purchasing.purchases) {
    const withholding = purchase.withholdings.find((entry) => entry.id === id);
    if (withholding) return withholding;
  }
  throw new HttpError(404, 'La retención no existe.');
}

export function declareRemittance(tenant, user, id, body) {
  if (activeMembership(user, tenant.id)?.role !== 'owner') throw new HttpError(403, 'Solo Dirección puede registrar esta declaración.');
  const withholding = withholdingNamed(tenant, id);
  if (!statuses.includes(body?.status)) throw new HttpError(400, 'El estado de la declaración debe ser "unremitted" o "remitted".');
  const reference = typeof body.reference === 'string' ? body.reference.trim() : '';
  const length = [...reference].length;
  if (length < minReference || length > maxReference) {
    throw new HttpError(400, `La referencia o soporte debe tener entre ${minReference} y ${maxReference} caracteres.`);
  }
  if (withholding.remittanceStatus === 'remitted' && body.status === 'unremitted') {
    throw new HttpError(409, 'Una retención remitida no se puede marcar como no remitida.');
  }
  Object.assign(withholding, { remittanceStatus: body.status, remittanceReference: reference, remittanceRecordedAt: new Date().toISOString() });
  return { withholding: structuredClone(withholding) };
}
