import { buildSettings } from '../config/buildSettings';

// Liveness of the remote API server; asked without the access headers.
export async function checkApiHealth(signal?: AbortSignal): Promise<unknown> {
  const response = await fetch(`${buildSettings.remoteApiBaseUrl}/health/live`, { signal });
  if (response.status < 200 || response.status > 299) {
    throw new Error(`API health check failed with ${response.status}.`);
  }
  return (await response.json()) as unknown;
}
