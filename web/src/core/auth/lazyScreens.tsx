import { lazy, Suspense, type ComponentType } from 'react';

// The gate's screens other than the sign-in, each loaded when first shown, so
// that a new launch draws its sign-in from the entry script alone. Each comes
// with its own boundary: nothing shows for the moment its module takes to load.
function loadedWhenShown<Props extends object>(load: () => Promise<ComponentType<Props>>) {
  const Loaded = lazy(() => load().then((screen) => ({ default: screen })));
  return function WhenShown(props: Props) {
    return (
      <Suspense fallback={null}>
        <Loaded {...props} />
      </Suspense>
    );
  };
}

export const AccessNoticeCard = loadedWhenShown(() => import('./AccessNoticeCard').then((module) => module.AccessNoticeCard));
export const NewPasswordScreen = loadedWhenShown(() => import('./NewPasswordScreen').then((module) => module.NewPasswordScreen));
export const OfflineUnlockScreen = loadedWhenShown(() => import('./OfflineUnlockScreen').then((module) => module.OfflineUnlockScreen));
export const SessionLoadingCard = loadedWhenShown(() => import('./SessionLoadingCard').then((module) => module.SessionLoadingCard));
export const RecoveryRequestScreen = loadedWhenShown(() => import('./RecoveryRequestScreen').then((module) => module.RecoveryRequestScreen));
export const TenantSwitcher = loadedWhenShown(() => import('./TenantSwitcher').then((module) => module.TenantSwitcher));
