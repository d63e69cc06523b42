import { taskOf, type TaskId } from './workspaceTasks';

// The open tabs of one workspace and the rules that change them; pure, so the
// shell only holds the state and every rule has its own test.

export interface WorkspaceTab {
  id: string;
  taskId: TaskId;
}

export interface TabsState<Handoff = unknown> {
  tabs: WorkspaceTab[];
  activeTabId: string | null;
  /** Next number of a tab id; ids are never reused within a workspace. */
  counter: number;
  /** The task waiting for the "already open" dialog. */
  pendingTaskId: TaskId | null;
  /** What the tabs opened by another page were handed, by tab id. */
  handoffs: Record<string, Handoff>;
}

const firstTab: WorkspaceTab = { id: 'facturacion-1', taskId: 'facturacion' };

export function initialTabs<Handoff>(): TabsState<Handoff> {
  return { tabs: [firstTab], activeTabId: firstTab.id, counter: 2, pendingTaskId: null, handoffs: {} };
}

export function openNewTab<Handoff>(state: TabsState<Handoff>, taskId: TaskId, handoff?: Handoff): TabsState<Handoff> {
  const tab = { id: `${taskId}-${state.counter}`, taskId };
  return {
    tabs: [...state.tabs, tab],
    activeTabId: tab.id,
    counter: state.counter + 1,
    pendingTaskId: null,
    handoffs: handoff === undefined ? state.handoffs : { ...state.handoffs, [tab.id]: handoff },
  };
}

/** A task without a tab gets one; a task with a tab waits for the dialog. */
export function openTask<Handoff>(state: TabsState<Handoff>, taskId: TaskId): TabsState<Handoff> {
  if (state.tabs.some((tab) => tab.taskId === taskId)) return { ...state, pendingTaskId: taskId };
  return openNewTab(state, taskId);
}

/** The most recently opened tab of the task becomes active; without one a new tab opens. */
export function activateTask<Handoff>(state: TabsState<Handoff>, taskId: TaskId): TabsState<Handoff> {
  const latest = state.tabs.filter((tab) => tab.taskId === taskId).at(-1);
  if (!latest) return openNewTab(state, taskId);
  return { ...state, activeTabId: latest.id, pendingTaskId: null };
}

export function activateTab<Handoff>(state: TabsState<Handoff>, tabId: string): TabsState<Handoff> {
  return state.tabs.some((tab) => tab.id === tabId) ? { ...state, activeTabId: tabId } : state;
}

export function cancelPendingTask<Handoff>(state: TabsState<Handoff>): TabsState<Handoff> {
  return { ...state, pendingTaskId: null };
}

export function closeTab<Handoff>(state: TabsState<Handoff>, tabId: string): TabsState<Handoff> {
  const index = state.tabs.findIndex((tab) => tab.id === tabId);
  if (index < 0) return state;
  const tabs = state.tabs.filter((tab) => tab.id !== tabId);
  const { [tabId]: _closedHandoff, ...handoffs } = state.handoffs;
  let activeTabId = state.activeTabId;
  if (activeTabId === tabId) activeTabId = (tabs[Math.max(index - 1, 0)] ?? tabs[0])?.id ?? null;
  return { ...state, tabs, activeTabId, handoffs };
}

/** Closes the tabs of tasks that are no longer visible; an active one hands over to the first remaining tab. */
export function closeInvisibleTabs<Handoff>(state: TabsState<Handoff>, isVisible: (taskId: TaskId) => boolean): TabsState<Handoff> {
  const tabs = state.tabs.filter((tab) => isVisible(tab.taskId));
  if (tabs.length === state.tabs.length) return state;
  const kept = new Set(tabs.map((tab) => tab.id));
  const handoffs = Object.fromEntries(Object.entries(state.handoffs).filter(([id]) => kept.has(id)));
  const activeTabId = state.activeTabId !== null && kept.has(state.activeTabId) ? state.activeTabId : (tabs[0]?.id ?? null);
  const pendingTaskId = state.pendingTaskId !== null && isVisible(state.pendingTaskId) ? state.pendingTaskId : null;
  return { ...state, tabs, activeTabId, handoffs, pendingTaskId };
}

/** The label of each tab: the n-th tab of a task from the left adds " n", except the first. */
export function tabLabels(tabs: readonly WorkspaceTab[]): Map<string, string> {
  const seen = new Map<TaskId, number>();
  const labels = new Map<string, string>();
  for (const tab of tabs) {
    const position = (seen.get(tab.taskId) ?? 0) + 1;
    seen.set(tab.taskId, position);
    const label = taskOf(tab.taskId).label;
    labels.set(tab.id, position === 1 ? label : `${label} ${position}`);
  }
  return labels;
}

/** The tab a key on a focused tab moves to: arrows wrap around, Home and End go to the ends. */
export function tabForKey(tabs: readonly WorkspaceTab[], currentId: string, key: string): WorkspaceTab | null {
  const index = tabs.findIndex((tab) => tab.id === currentId);
  if (index < 0 || tabs.length === 0) return null;
  switch (key) {
    case 'ArrowLeft':
      return tabs[(index - 1 + tabs.length) % tabs.length]!;
    case 'ArrowRight':
      return tabs[(index + 1) % tabs.length]!;
    case 'Home':
      return tabs[0]!;
    case 'End':
      return tabs[tabs.length - 1]!;
    default:
      return null;
  }
}
