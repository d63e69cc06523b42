import { canManageTenant, requireTeamManager } from '../shared/access.mjs';
import { HttpError } from '../http/httpIo.mjs';

// Who may call an endpoint, checked before its handler reads or changes anything.

export function requireManager({ world, user, tenant }) {
  if (!canManageTenant(world, user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede cambiar esta configuración.');
}

// Users who manage the tenant: its settings and electronic invoicing.
export const managersOnly = (handler) => (call) => {
  requireManager(call);
  return handler(call);
};

// Users who manage the tenant's team: its operators and what they may see.
export const teamManagersOnly = (handler) => (call) => {
  requireTeamManager(call.world, call.user, call.tenant.id);
  return handler(call);
};
