import { buildSettings } from '../config/buildSettings';

/** Whether the build names a hosted project; without one there is no client. */
export function hostedServiceConfigured(): boolean {
  return Boolean(buildSettings.hostedProjectUrl && buildSettings.hostedPublishableKey);
}
