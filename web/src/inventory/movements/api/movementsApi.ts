// The saved movements as the server lists them, newest first.
import { apiRequest } from '../../../core/api/apiRequest';
import type { InventoryMovementKind, InventoryMovementList } from '../../records/inventoryMovement';

export interface MovementRange {
  /** YYYY-MM-DD bounds on the effective date, each optional. */
  from?: string;
  to?: string;
}

export const formMovementLimit = 50;
export const reportMovementLimit = 100;
const rangeLimit = 5000;

export function listInventoryMovements(
  kind: InventoryMovementKind | undefined,
  tenantId: string,
  limit: number = formMovementLimit,
  { from, to }: MovementRange = {},
  signal?: AbortSignal,
): Promise<InventoryMovementList> {
  const query = new URLSearchParams({ limit: String(limit) });
  if (kind) query.set('kind', kind);
  if (from) query.set('from', from);
  if (to) query.set('to', to);
  return apiRequest<InventoryMovementList>(`/v1/inventory/movements?${query}`, tenantId, { signal });
}

/**
 * Every movement of a period; when the large request fails for any reason, the latest 100 are
 * asked for instead and cut to the period here, so a report still has something to give.
 */
export async function listInventoryMovementsInRange(
  kind: InventoryMovementKind | undefined,
  tenantId: string,
  range: MovementRange = {},
): Promise<InventoryMovementList> {
  try {
    return await listInventoryMovements(kind, tenantId, rangeLimit, range);
  } catch {
    const latest = await listInventoryMovements(kind, tenantId, reportMovementLimit);
    const { from, to } = range;
    return {
      movements: latest.movements.filter((movement) => (!from || movement.effectiveDate >= from) && (!to || movement.effectiveDate <= to)),
    };
  }
}
