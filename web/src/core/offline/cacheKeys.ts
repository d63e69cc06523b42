import { commercialBootstrapName, inventoryBootstrapName, readerCacheKey } from '../api/cacheReader';
import type { ExpectedScope } from '../desktop/desktopRecords';

// Keys of the desktop read cache written by the offline routing.
export const portfolioKey = (tenantId: string) => `${tenantId}:portfolio-v2`;
export const branchCashStatusKey = (tenantId: string, branchId: string) => `${tenantId}:cash-status-v2:${branchId}`;
export const currentCashStatusKey = (tenantId: string) => `${tenantId}:cash-status-current-v2`;
// The two bootstraps as their loads keep them for the grant's user, which offline writes spend from.
export const commercialBootstrapKey = (scope: ExpectedScope) => readerCacheKey(scope.tenantId, scope, commercialBootstrapName);
export const inventoryBootstrapKey = (scope: ExpectedScope) => readerCacheKey(scope.tenantId, scope, inventoryBootstrapName);
