// Exposes the core layer to the end-to-end tests, which drive it from the page.
import { apiRequest } from '../../src/core/api/apiRequest';
import { getSupabaseClient } from '../../src/core/api/hostedClient';
import { invalidateInventoryBootstrap, loadCommercialBootstrap, loadInventoryBootstrap } from '../../src/core/api/bootstrapCaches';
import { publishDataChange, subscribeDataChange } from '../../src/core/bus/dataChangeBus';
import { desktopOffline } from '../../src/core/desktop/desktopOffline';
import { loadCashStatus, loadPortfolio } from '../../src/core/offline/cachedReads';
import { refreshFiguresAfterConflicts } from '../../src/core/offline/conflictedFigures';
import { createSale, openCashRegister, recordPortfolioPayment } from '../../src/core/offline/offlineWrites';
import { syncEngine } from '../../src/core/sync/syncEngine';
import { startSyncTriggers } from '../../src/core/sync/syncTriggers';
import { attachWorkspaceSync } from '../../src/core/sync/workspaceSync';

const core = {
  apiRequest,
  attachWorkspaceSync,
  createSale,
  desktopOffline,
  getSupabaseClient,
  invalidateInventoryBootstrap,
  loadCashStatus,
  loadCommercialBootstrap,
  loadInventoryBootstrap,
  loadPortfolio,
  openCashRegister,
  publishDataChange,
  recordPortfolioPayment,
  subscribeDataChange,
  syncEngine,
};

declare global {
  interface Window {
    tendralCore: typeof core;
  }
}

window.tendralCore = core;
// As the workspace does, so that a refused operation has its cached figures read again.
syncEngine.setConflictRefresh(refreshFiguresAfterConflicts);
startSyncTriggers();
document.body.dataset.ready = 'true';
