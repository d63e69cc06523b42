import { lazy, Suspense, useEffect, useLayoutEffect, type ComponentType, type LazyExoticComponent } from 'react';
import { AuthGate } from '../core/auth/AuthGate';
import { SessionLoadingCard } from '../core/auth/lazyScreens';
import { isTenantSetupRoute } from '../core/appRoute';
import { AppFailureBoundary } from '../core/shell/AppFailureBoundary';
import { afterFirstPaint } from '../core/ui/afterFirstPaint';
import { workspaceSessionKey } from '../core/shell/workspaceSessionKey';
import type { TaskPages } from '../core/workspace/taskPages';
import type { WorkspaceTaskInputs } from './taskPageInputs';

const setupRouteClass = 'tenant-setup-route';

const loadWorkspace = () => import('./ProductWorkspace');
const Workspace = lazy(loadWorkspace);

interface AppRootProps {
  /** The tenant setup wizard, once its page is part of the build. */
  setupPage?: LazyExoticComponent<ComponentType> | null;
  /** The page of each task; the application's page table when none is given. */
  pages?: TaskPages<WorkspaceTaskInputs>;
}

// The root: the tenant setup wizard for its route, else the authentication
// gate, which shows the workspace of the signed-in tenant.
export function AppRoot({ setupPage = null, pages }: AppRootProps) {
  return (
    <AppFailureBoundary>
      <RootRoute setupPage={setupPage} pages={pages} />
    </AppFailureBoundary>
  );
}

function RootRoute({ setupPage, pages }: { setupPage: LazyExoticComponent<ComponentType> | null; pages?: TaskPages<WorkspaceTaskInputs> }) {
  const SetupPage = isTenantSetupRoute(window.location.pathname, window.location.search) ? setupPage : null;
  useLayoutEffect(() => {
    for (const element of [document.documentElement, document.body]) element.classList.toggle(setupRouteClass, SetupPage !== null);
  }, [SetupPage]);
  // The workspace is fetched while the operator types, so that signing in does not wait for it.
  useEffect(() => afterFirstPaint(() => void loadWorkspace()), []);
  if (SetupPage) {
    return (
      <Suspense fallback={<p role="status">Preparando tu Tendral POS…</p>}>
        <SetupPage />
      </Suspense>
    );
  }
  return (
    <AuthGate>
      {(session, signOut) => (
        <Suspense fallback={<SessionLoadingCard phase="loading-access" />}>
          <Workspace key={workspaceSessionKey(session)} session={session} signOut={signOut} pages={pages} />
        </Suspense>
      )}
    </AuthGate>
  );
}
