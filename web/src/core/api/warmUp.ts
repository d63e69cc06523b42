import { buildSettings } from '../config/buildSettings';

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
