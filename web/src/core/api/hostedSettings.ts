import { buildSettings } from '../config/buildSettings';

// The client keeps its session in localStorage under this key, so that a
// sign-out can drop it locally when the hosted service cannot be reached.
export const hostedSessionStorageKey = 'tendral-pos:v1:hosted-session';

/** Whether the build names a hosted project; without one there is no client. */
export function hostedServiceConfigured(): boolean {
  return Boolean(buildSettings.hostedProjectUrl && buildSettings.hostedPublishableKey);
}
