import { useEffect, useSyncExternalStore } from 'react';
import { apiHealthWatch, type ApiState } from './apiHealthWatch';

// The workspace's view of the remote API server, kept current while it is shown.
export function useApiHealth(): ApiState {
  useEffect(() => apiHealthWatch.watch(), []);
  return useSyncExternalStore(apiHealthWatch.subscribe, apiHealthWatch.getState);
}
