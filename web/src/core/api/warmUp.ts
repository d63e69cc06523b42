import { publishDataChange } from '../bus/dataChangeBus';
import { buildSettings } from '../config/buildSettings';
import {
  invalidateCommercialBootstrap,
  invalidateInventoryBootstrap,
  loadCommercialBootstrap,
  loadInventoryBootstrap,
} from './bootstrapCaches';

function originOf(address: string): string | null {
  try {
    return new URL(address).origin;
  } catch {
    return null;
  }
}

// Opens the connections to both remote origins before the first request needs them.
export function preconnectRemoteOrigins(): void {
  if (typeof document === 'undefined') return;
  for (const address of [buildSettings.remoteApiBaseUrl, buildSettings.hostedProjectUrl]) {
    const origin = originOf(address);
    if (!origin) continue;
    const present = [...document.head.querySelectorAll<HTMLLinkElement>('link[rel="preconnect"]')].some(
      (link) => link.href.replace(/\/$/, '') === origin,
    );
    if (present) continue;
    const link = document.createElement('link');
    link.rel = 'preconnect';
    link.href = origin;
    link.crossOrigin = 'anonymous';
    document.head.append(link);
  }
}

export function warmTenantBootstraps(tenantId: string): void {
  loadCommercialBootstrap(tenantId).catch(() => undefined);
  loadInventoryBootstrap(tenantId).catch(() => undefined);
}

/**
 * The first online sign-in's pages load before the desktop grant exists, so nothing they read is
 * kept on the device yet. Once the grant lands, the reference data and cash status are read again
 * (the pages showing them reload on their topics), and this time the read cache keeps them, so a
 * device visited once opens offline.
 */
export function rereadIntoGrantedCache(tenantId: string): void {
  invalidateCommercialBootstrap(tenantId);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial', 'inventory', 'cash']);
  warmTenantBootstraps(tenantId);
}

// The sale screen's module. Core knows no feature, so the composition root names the loader.
let invoicePageLoader: (() => Promise<unknown>) | null = null;

export function provideInvoicePageLoader(load: () => Promise<unknown>): void {
  invoicePageLoader = load;
}

/** Starts loading the sale screen, so that it is ready when the workspace opens; a failure is ignored. */
export function prefetchInvoicePage(): void {
  invoicePageLoader?.().catch(() => undefined);
}
