import { useState, type KeyboardEvent } from 'react';
import { TaskIcon } from './TaskIcon';
import { tabForKey, tabLabels, type WorkspaceTab } from './workspaceTabs';
import { workspaceTasks, type TaskId } from './workspaceTasks';

interface WorkspaceTabBarProps {
  tabs: WorkspaceTab[];
  activeTabId: string | null;
  menuTasks: TaskId[];
  onActivate(tabId: string): void;
  onClose(tabId: string): void;
  onOpenTask(taskId: TaskId): void;
}

export function WorkspaceTabBar({ tabs, activeTabId, menuTasks, onActivate, onClose, onOpenTask }: WorkspaceTabBarProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const labels = tabLabels(tabs);
  const openTaskIds = new Set(tabs.map((tab) => tab.taskId));

  function onTabKey(event: KeyboardEvent, tabId: string) {
    const target = tabForKey(tabs, tabId, event.key);
    if (!target) return;
    event.preventDefault();
    onActivate(target.id);
    window.requestAnimationFrame(() => document.getElementById(`workspace-tab-${target.id}`)?.focus());
  }

  return (
    <div className="workspace-tab-bar">
      <div className="workspace-tabs" role="tablist" aria-label="Tareas abiertas">
        {tabs.map((tab) => {
          const active = tab.id === activeTabId;
          const label = labels.get(tab.id)!;
          return (
            <div key={tab.id} className={active ? 'workspace-tab workspace-tab-active' : 'workspace-tab'}>
              <button
                type="button"
                role="tab"
                id={`workspace-tab-${tab.id}`}
                aria-selected={active}
                aria-controls={`workspace-panel-${tab.id}`}
                tabIndex={active ? 0 : -1}
                onClick={() => onActivate(tab.id)}
                onKeyDown={(event) => onTabKey(event, tab.id)}
                title={label}
              >
                <TaskIcon taskId={tab.taskId} />
                <span>{label}</span>
              </button>
              <button type="button" className="workspace-tab-close" aria-label={`Cerrar ${label}`} onClick={() => onClose(tab.id)}>
                ×
              </button>
            </div>
          );
        })}
      </div>
      <div className="workspace-launcher">
        <button type="button" className="workspace-launcher-button" aria-label="Abrir otra tarea" aria-expanded={menuOpen} onClick={() => setMenuOpen((open) => !open)}>
          +
        </button>
        {menuOpen ? (
          <div className="workspace-task-menu" role="menu" aria-label="Abrir tarea">
            <button type="button" role="menuitem" className="workspace-task-menu-close" aria-label="Ocultar menú de tareas" title="Ocultar menú" onClick={() => setMenuOpen(false)}>
              ×
            </button>
            {menuTasks.map((taskId) => (
              <button
                key={taskId}
                type="button"
                role="menuitem"
                onClick={() => {
                  setMenuOpen(false);
                  onOpenTask(taskId);
                }}
              >
                <TaskIcon taskId={taskId} />
                <span>{workspaceTasks[taskId].label}</span>
                {openTaskIds.has(taskId) ? <small>Abierta</small> : null}
              </button>
            ))}
          </div>
        ) : null}
      </div>
    </div>
  );
}
