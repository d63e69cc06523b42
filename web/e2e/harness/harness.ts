// Exposes the core layer to the end-to-end tests, which drive it from the page.
import { apiRequest } from '../../src/core/api/apiRequest';
import { getSupabaseClient } from '../../src/core/api/hostedClient';
import { invalidateInventoryBootstrap, loadCommercialBootstrap, loadInventoryBootstrap } from '../../src/core/api/bootstrapCaches';
import { publishDataChange, subscribeDataChange } from '../../src/core/bus/dataChangeBus';
import { desktopOffline } from '../../src/core/desktop/desktopOffline';
import { loadCashStatus } from '../../src/core/offline/cachedReads';
import { createSale, openCashRegister } from '../../src/core/offline/offlineWrites';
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
  openCashRegister,
  publishDataChange,
  subscribeDataChange,
  syncEngine,
};

declare global {
  interface Window {
    tendralCore: typeof core;
  }
}

window.tendralCore = core;
startSyncTriggers();
document.body.dataset.ready = 'true';
