import { isTenantOperator } from '../../shared/access.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// What the sales reports show the tenant's operators: the team's sales, other
// branches' sales, and the branches each operator may consult otherwise. Read
// and written whole; a refused write changes nothing.

export const defaultReportPermissions = () => ({ operatorsCanViewTeamSales: false, operatorsCanViewOtherBranches: false, branches: [] });

export const reportPermissionsOf = (tenant) => structuredClone(tenant.reportPermissions);

function checkedPairs(world, tenant, value) {
  if (!Array.isArray(value)) throw new HttpError(400, 'Indica las sucursales de cada operador como una lista.');
  const pairs = [];
  for (const entry of value) {
    const userId = String(entry?.userId ?? '');
    const branchId = String(entry?.branchId ?? '');
    if (!isTenantOperator(world.usersById.get(userId), tenant.id)) throw new HttpError(400, 'Una sucursal está asignada a alguien que no es operador de esta empresa.');
    if (!tenant.commercial.branches.some((branch) => branch.id === branchId)) throw new HttpError(400, 'Una de las sucursales asignadas no existe en esta empresa.');
    // The same pair twice grants nothing more: keep it once.
    if (!pairs.some((pair) => pair.userId === userId && pair.branchId === branchId)) pairs.push({ userId, branchId });
  }
  return pairs;
}

export function savePermissions(world, tenant, body) {
  const { operatorsCanViewTeamSales, operatorsCanViewOtherBranches } = body ?? {};
  if (typeof operatorsCanViewTeamSales !== 'boolean' || typeof operatorsCanViewOtherBranches !== 'boolean') {
    throw new HttpError(400, 'Cada permiso de reportes debe estar activado o desactivado.');
  }
  tenant.reportPermissions = { operatorsCanViewTeamSales, operatorsCanViewOtherBranches, branches: checkedPairs(world, tenant, body.branches) };
  return reportPermissionsOf(tenant);
}
