import { Suspense, useLayoutEffect, type ComponentType, type LazyExoticComponent } from 'react';
import { AuthGate } from '../core/auth/AuthGate';
import { isTenantSetupRoute } from '../core/appRoute';
import { AppFailureBoundary } from '../core/shell/AppFailureBoundary';
import { WorkspaceShell, workspaceSessionKey } from '../core/shell/WorkspaceShell';
import type { TaskPages } from '../core/workspace/taskPages';
import { pageTable } from './pageTable';

const setupRouteClass = 'tenant-setup-route';

interface AppRootProps {
  /** The tenant setup wizard, once its page is part of the build. */
  setupPage?: LazyExoticComponent<ComponentType> | null;
  pages?: TaskPages;
}

// The root: the tenant setup wizard for its route, else the authentication
// gate, which shows the workspace of the signed-in tenant.
export function AppRoot({ setupPage = null, pages = pageTable }: AppRootProps) {
  return (
    <AppFailureBoundary>
      <RootRoute setupPage={setupPage} pages={pages} />
    </AppFailureBoundary>
  );
}

function RootRoute({ setupPage, pages }: Required<AppRootProps>) {
  const SetupPage = isTenantSetupRoute(window.location.pathname, window.location.search) ? setupPage : null;
  useLayoutEffect(() => {
    for (const element of [document.documentElement, document.body]) element.classList.toggle(setupRouteClass, SetupPage !== null);
  }, [SetupPage]);
  if (SetupPage) {
    return (
      <Suspense fallback={<p role="status">Preparando tu Tendral POS…</p>}>
        <SetupPage />
      </Suspense>
    );
  }
  return (
    <AuthGate>
      {(session, signOut) => <WorkspaceShell key={workspaceSessionKey(session)} session={session} signOut={signOut} pages={pages} />}
    </AuthGate>
  );
}
