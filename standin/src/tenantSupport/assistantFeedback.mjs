import { randomUUID } from 'node:crypto';
import { HttpError } from '../http/httpIo.mjs';

// Ratings and problem reports sent to the tenant-support service, checked and
// kept per tenant. A report of something wrong gets an incident to follow it.

const kinds = ['helpful', 'not_helpful', 'bug'];
const scopes = ['tenant_specific', 'product_general'];
const incidentKinds = ['bug', 'not_helpful'];
const maxDescriptionLength = 2000;
const maxLabelLength = 500;
const isoInstant = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?Z$/;

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const validLabel = (value) => typeof value === 'string' && value.trim() !== '' && value.length <= maxLabelLength;
const optionalText = (value) => value === undefined || value === null || typeof value === 'string';

function feedbackRequest(body) {
  if (!isRecord(body)) throw new HttpError(400, 'El comentario no es válido.');
  if (!kinds.includes(body.kind)) throw new HttpError(400, 'El tipo de comentario no es válido.');
  if (!(body.scope === undefined || body.scope === null || scopes.includes(body.scope))) throw new HttpError(400, 'El alcance del comentario no es válido.');
  if (!optionalText(body.description)) throw new HttpError(400, 'La descripción no es válida.');
  if ((body.description ?? '').length > maxDescriptionLength) throw new HttpError(400, `La descripción supera los ${maxDescriptionLength} caracteres.`);
  if (!validLabel(body.module)) throw new HttpError(400, 'El módulo del comentario no es válido.');
  if (!validLabel(body.page)) throw new HttpError(400, 'La página del comentario no es válida.');
  if (typeof body.occurred_at !== 'string' || !isoInstant.test(body.occurred_at) || Number.isNaN(Date.parse(body.occurred_at))) {
    throw new HttpError(400, 'La fecha del comentario no es válida.');
  }
  if (!optionalText(body.app_version) || !optionalText(body.correlation_id)) throw new HttpError(400, 'El comentario no es válido.');
  return body;
}

// Stores the feedback under its tenant and answers what the service answers.
export function recordFeedback(store, tenantId, user, body, now = new Date()) {
  const request = feedbackRequest(body);
  const entry = {
    id: randomUUID(),
    incident_id: incidentKinds.includes(request.kind) ? randomUUID() : null,
    userId: user.id,
    kind: request.kind,
    scope: request.scope ?? null,
    description: request.description?.trim() || null,
    module: request.module.trim(),
    page: request.page.trim(),
    occurred_at: request.occurred_at,
    app_version: request.app_version ?? null,
    correlation_id: request.correlation_id ?? null,
    receivedAt: now.toISOString(),
  };
  store.set(tenantId, [...(store.get(tenantId) ?? []), entry]);
  return { feedback: entry.incident_id ? { id: entry.id, incident_id: entry.incident_id } : { id: entry.id } };
}
