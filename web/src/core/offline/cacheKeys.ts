// Keys of the desktop read cache written by the offline routing.
export const portfolioKey = (tenantId: string) => `${tenantId}:portfolio-v2`;
export const branchCashStatusKey = (tenantId: string, branchId: string) => `${tenantId}:cash-status-v2:${branchId}`;
export const currentCashStatusKey = (tenantId: string) => `${tenantId}:cash-status-current-v2`;
