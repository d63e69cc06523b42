import { useCallback, useEffect, useMemo, useState, type CSSProperties, type ReactNode } from 'react';
import { AccountDialog } from '../account/AccountDialog';
import { loadCommercialBootstrap } from '../api/bootstrapCaches';
import { useApiHealth } from '../api/useApiHealth';
import type { TenantSession } from '../auth/tenantSession';
import { creditSettingsOf } from '../records/settingsRecords';
import { WorkspaceSidebar } from '../sidebar/WorkspaceSidebar';
import { useSyncStatus } from '../sync/useSyncStatus';
import { attachWorkspaceSync } from '../sync/workspaceSync';
import { brandCssVariables } from '../theme/brandCssVariables';
import { NoticeProvider } from '../ui/NoticeProvider';
import { PageActivityProvider } from '../ui/pageActivity';
import { OpenTaskDialog } from '../workspace/OpenTaskDialog';
import { defaultOperatorModules, loadOperatorModules, type OperatorModules } from '../workspace/operatorModules';
import type { PageContext, TaskHandoffMap, TaskInputMap, TaskPageInputs } from '../workspace/pageContext';
import { preloadTaskPages } from '../workspace/preloadTaskPages';
import { hasFullAccess, isTaskOffered, offeredTasks, type TaskAccess } from '../workspace/taskAccess';
import type { TaskPages } from '../workspace/taskPages';
import { WorkspaceTabBar } from '../workspace/WorkspaceTabBar';
import { WorkspaceTaskPage } from '../workspace/WorkspaceTaskPage';
import { watchTenantData } from '../workspace/watchTenantData';
import {
  activateTab,
  activateTask,
  cancelPendingTask,
  closeInvisibleTabs,
  closeTab,
  initialTabs,
  openNewTab,
  openTask,
} from '../workspace/workspaceTabs';
import { workspaceTasks, type TaskId } from '../workspace/workspaceTasks';
import '../workspace/workspace.css';
import { appBuildInfo } from '../workspace/appBuildInfo';
import type { AssistantSlot } from './assistantSlot';
import { TaskPageBoundary } from './TaskPageBoundary';

export interface WorkspaceShellProps<Inputs extends TaskInputMap, Handoffs extends TaskHandoffMap> {
  session: TenantSession;
  signOut(): void;
  /** The page of each task, given by the application's composition root. */
  pages: TaskPages<Inputs>;
  /** How each page gets its inputs, given by the composition root with the pages. */
  pageInputs: TaskPageInputs<Inputs, Handoffs>;
  /** Shown between the tab bar and the open task, such as the invitation to finish the tenant setup. */
  setupBanner?: ReactNode;
  /** The assistant over every task, drawn only when the build carries it. */
  assistant?: AssistantSlot;
}

// "Cartera" is offered while own credit is on; a bootstrap without credit settings means the defaults.
function creditEnabledOf(bootstrap: { creditSettings?: unknown }): boolean {
  return creditSettingsOf(bootstrap.creditSettings).enabled === true;
}

export function WorkspaceShell<Inputs extends TaskInputMap, Handoffs extends TaskHandoffMap>({
  session,
  signOut,
  pages,
  pageInputs,
  setupBanner = null,
  assistant: givenAssistant,
}: WorkspaceShellProps<Inputs, Handoffs>) {
  const assistant = appBuildInfo.assistantEnabled ? givenAssistant : undefined;
  const { tenantId, isOfflineSession } = session;
  const fullAccess = hasFullAccess(session.role, session.isSuperAdmin);
  const [modules, setModules] = useState<OperatorModules>(defaultOperatorModules);
  const [tabs, setTabs] = useState(initialTabs<Handoffs[TaskId]>);
  const apiState = useApiHealth();
  const [creditEnabled, setCreditEnabled] = useState(false);
  const [accountOpen, setAccountOpen] = useState(false);
  const [shownEmail, setShownEmail] = useState(session.email);
  const [branding, setBranding] = useState(session.branding);
  const syncStatus = useSyncStatus(tenantId);
  const [assistantHidden, setAssistantHidden] = useState(() => assistant?.readHidden() ?? false);

  const access = useMemo<TaskAccess>(
    () => ({ builtTasks: new Set(Object.keys(pages) as TaskId[]), operatorModules: fullAccess ? null : modules }),
    [pages, fullAccess, modules],
  );
  const offered = useCallback((taskId: TaskId) => isTaskOffered(taskId, access), [access]);

  // Tabs whose task is no longer offered close before they are drawn again.
  const visibleTabs = closeInvisibleTabs(tabs, offered);
  if (visibleTabs !== tabs) setTabs(visibleTabs);

  useEffect(() => {
    if (fullAccess) return undefined;
    return watchTenantData(tenantId, ['operator-modules'], () => loadOperatorModules(tenantId), setModules, defaultOperatorModules);
  }, [fullAccess, tenantId]);

  useEffect(
    () => watchTenantData(tenantId, ['commercial'], () => loadCommercialBootstrap(tenantId).then(creditEnabledOf), setCreditEnabled, false),
    [tenantId],
  );

  useEffect(() => attachWorkspaceSync(tenantId, isOfflineSession), [tenantId, isOfflineSession]);

  // The pages this user may open load in idle time, so that a task opened later draws at once.
  useEffect(() => preloadTaskPages(pages, offeredTasks(access)), [pages, access]);

  // The shown e-mail and branding follow the session's; a new branding closes the account dialog.
  const [sessionSeen, setSessionSeen] = useState(session);
  if (sessionSeen !== session) {
    setSessionSeen(session);
    if (session.email !== sessionSeen.email) setShownEmail(session.email);
    if (session.branding !== sessionSeen.branding || session.tenantId !== sessionSeen.tenantId) {
      setBranding(session.branding);
      setAccountOpen(false);
    }
  }

  const openWorkspaceTask = useCallback((taskId: TaskId) => {
    if (offered(taskId)) setTabs((state) => openTask(state, taskId));
  }, [offered]);
  const openNewWorkspaceTab = useCallback((taskId: TaskId) => {
    if (offered(taskId)) setTabs((state) => openNewTab(state, taskId));
  }, [offered]);
  const activateWorkspaceTask = useCallback((taskId: TaskId) => {
    if (offered(taskId)) setTabs((state) => activateTask(state, taskId));
  }, [offered]);
  const openTabWith = useCallback(<T extends TaskId>(taskId: T, handoff: Handoffs[T]) => setTabs((state) => openNewTab(state, taskId, handoff)), []);
  const openAccount = useCallback(() => setAccountOpen(true), []);

  const activeTab = tabs.tabs.find((tab) => tab.id === tabs.activeTabId) ?? null;
  const activeTask = activeTab ? workspaceTasks[activeTab.taskId] : null;

  const storeAssistantHidden = useCallback(
    (hidden: boolean) => {
      setAssistantHidden(hidden);
      assistant?.storeHidden(hidden);
    },
    [assistant],
  );
  const hideAssistant = useCallback(() => storeAssistantHidden(true), [storeAssistantHidden]);
  const showAssistant = useCallback(() => storeAssistantHidden(false), [storeAssistantHidden]);

  return (
    <NoticeProvider>
      <div className="workspace-shell" style={brandCssVariables(branding) as CSSProperties}>
        <WorkspaceSidebar
          activeTaskId={activeTab?.taskId ?? null}
          apiState={apiState}
          branding={branding}
          creditEnabled={creditEnabled}
          isOffered={offered}
          syncStatus={syncStatus}
          tenantName={session.tenantName}
          userEmail={shownEmail}
          onOpenAccount={openAccount}
          onSelect={openWorkspaceTask}
          onSignOut={signOut}
          supportEnabled={assistant !== undefined}
          supportHidden={assistantHidden}
          onToggleSupport={() => storeAssistantHidden(!assistantHidden)}
        />
        <div className="workspace-column">
          <WorkspaceTabBar
            tabs={tabs.tabs}
            activeTabId={tabs.activeTabId}
            menuTasks={offeredTasks(access)}
            onActivate={(tabId) => setTabs((state) => activateTab(state, tabId))}
            onClose={(tabId) => setTabs((state) => closeTab(state, tabId))}
            onOpenTask={openWorkspaceTask}
          />
          {setupBanner}
          {assistant && activeTab ? <assistant.Nudge taskId={activeTab.taskId} /> : null}
          <main id="main-content" className="workspace-main">
            {tabs.tabs.map((tab) => {
              const isActive = tab.id === tabs.activeTabId;
              const context: PageContext<Handoffs> = {
                session,
                branding,
                isActive,
                access,
                handoff: tabs.handoffs[tab.id],
                openTask: openWorkspaceTask,
                activateTask: activateWorkspaceTask,
                openAccount,
                openTabWith,
              };
              return (
                <section
                  key={tab.id}
                  id={`workspace-panel-${tab.id}`}
                  role="tabpanel"
                  aria-labelledby={`workspace-tab-${tab.id}`}
                  className={`workspace-panel workspace-panel-${tab.taskId}`}
                  hidden={!isActive}
                >
                  <PageActivityProvider isActive={isActive}>
                    <TaskPageBoundary taskId={tab.taskId}>
                      <WorkspaceTaskPage taskId={tab.taskId} pages={pages} pageInputs={pageInputs} context={context} />
                    </TaskPageBoundary>
                  </PageActivityProvider>
                </section>
              );
            })}
            {tabs.tabs.length === 0 ? (
              <div className="workspace-empty">
                <p className="page-kicker">Sin tareas abiertas</p>
                <h1>Abre una tarea para comenzar</h1>
                <p>Usa el menú lateral o el botón + de la barra superior.</p>
                {offered('crear') ? (
                  <button type="button" className="primary-button" onClick={() => openWorkspaceTask('crear')}>
                    Crear producto
                  </button>
                ) : null}
              </div>
            ) : null}
          </main>
        </div>
        {tabs.pendingTaskId ? (
          <OpenTaskDialog
            label={workspaceTasks[tabs.pendingTaskId].label}
            onContinue={() => activateWorkspaceTask(tabs.pendingTaskId!)}
            onOpenNew={() => openNewWorkspaceTab(tabs.pendingTaskId!)}
            onCancel={() => setTabs(cancelPendingTask)}
          />
        ) : null}
        {accountOpen ? (
          <AccountDialog
            branding={branding}
            canManageBrand={session.canManageBrand}
            role={session.role}
            tenantId={tenantId}
            tenantName={session.tenantName}
            userEmail={shownEmail}
            userId={session.userId}
            onBrandingChange={setBranding}
            onIdentityChange={(identity) => setShownEmail(identity.email)}
            onClose={() => setAccountOpen(false)}
            onSignOut={signOut}
          />
        ) : null}
        {assistant ? (
          <assistant.Widget
            hidden={assistantHidden}
            module={activeTask?.module ?? null}
            onHide={hideAssistant}
            onShow={showAssistant}
            pageId={activeTab?.taskId ?? null}
            pageLabel={activeTask?.label ?? null}
            tenantId={tenantId}
            tenantName={session.tenantName}
            isTaskOffered={offered}
          />
        ) : null}
      </div>
    </NoticeProvider>
  );
}
