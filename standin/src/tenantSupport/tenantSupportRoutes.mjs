import { handleAssistant } from './assistantRoutes.mjs';
import { HttpError, sendJson } from '../http/httpIo.mjs';

// The tenant-support service's listener: its health check, answered without
// any header so the widget can wake the service, and the assistant's calls.
export function handleTenantSupport(world, state, req, res, url, body, agentOrigin) {
  if (req.method === 'GET' && url.pathname === '/health/live') return sendJson(res, 200, { status: 'ok' });
  if (url.pathname.startsWith('/v1/assistant/')) return handleAssistant(world, state, req, res, url, body, agentOrigin);
  throw new HttpError(404, 'Ruta no encontrada.');
}
