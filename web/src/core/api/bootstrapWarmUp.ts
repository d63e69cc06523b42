import { publishDataChange } from '../bus/dataChangeBus';
import {
  invalidateCommercialBootstrap,
  invalidateInventoryBootstrap,
  loadCommercialBootstrap,
  loadInventoryBootstrap,
} from './bootstrapCaches';

export function warmTenantBootstraps(tenantId: string): void {
  loadCommercialBootstrap(tenantId).catch(() => undefined);
  loadInventoryBootstrap(tenantId).catch(() => undefined);
}

/**
 * The first online sign-in's pages load before the desktop grant exists, so nothing they read is
 * kept on the device yet. Once the grant lands, the reference data, the cash status and the
 * operators' module switches are read again (the pages and the shell showing them reload on their
 * topics), and this time the read cache keeps them, so a device visited once opens offline.
 */
export function rereadIntoGrantedCache(tenantId: string): void {
  invalidateCommercialBootstrap(tenantId);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial', 'inventory', 'cash', 'operator-modules']);
  warmTenantBootstraps(tenantId);
}
