import { useState, type ReactNode } from 'react';
import type { ApiState } from '../api/apiHealthWatch';
import type { SyncSnapshot } from '../sync/syncRecords';
import {
  AdvanceIcon,
  BanknoteIcon,
  BoxIcon,
  ChartIcon,
  ChatIcon,
  ChevronIcon,
  ClockIcon,
  DocumentIcon,
  EntryIcon,
  ExitIcon,
  PlusIcon,
  SettingsIcon,
  TruckIcon,
  UsersIcon,
} from '../theme/icons';
import type { TenantBranding } from '../theme/tenantBranding';
import { tenantInitials } from '../workspace/tenantInitials';
import { workspaceTasks, type TaskId } from '../workspace/workspaceTasks';
import { isParent, sidebarGroups, type SidebarEntry, type SidebarIcon, type SidebarParent } from './sidebarGroups';
import { SyncIndicator } from './SyncIndicator';
import { VersionFooter } from './VersionFooter';
import './sidebar.css';

export interface WorkspaceSidebarProps {
  activeTaskId: TaskId | null;
  apiState: ApiState;
  branding: TenantBranding;
  creditEnabled: boolean;
  isOffered(taskId: TaskId): boolean;
  syncStatus: SyncSnapshot;
  tenantName: string;
  userEmail: string;
  onOpenAccount(): void;
  onSelect(taskId: TaskId): void;
  onSignOut(): void;
  /** Whether this build carries the assistant; without it the switch is not drawn. */
  supportEnabled: boolean;
  supportHidden: boolean;
  onToggleSupport(): void;
}

function iconOf(icon: SidebarIcon | undefined): ReactNode {
  switch (icon) {
    case 'document':
      return <DocumentIcon />;
    case 'truck':
      return <TruckIcon />;
    case 'exit':
      return <ExitIcon />;
    case 'chart':
      return <ChartIcon />;
    case 'clock':
      return <ClockIcon />;
    case 'banknote':
      return <BanknoteIcon />;
    case 'users':
      return <UsersIcon />;
    case 'box':
      return <BoxIcon />;
    case 'advance':
      return <AdvanceIcon />;
    case 'entry':
      return <EntryIcon />;
    case 'plus':
      return <PlusIcon />;
    case 'cop':
      return (
        <span className="sidebar-cop-icon" aria-hidden="true">
          $
        </span>
      );
    default:
      return null;
  }
}

export function WorkspaceSidebar(props: WorkspaceSidebarProps) {
  const { activeTaskId, apiState, branding, tenantName, userEmail } = props;
  const [closedLists, setClosedLists] = useState<ReadonlySet<string>>(new Set());
  const activeModule = activeTaskId ? workspaceTasks[activeTaskId].module : null;
  const groups = sidebarGroups(props.isOffered, props.creditEnabled);

  function entryButton(entry: SidebarEntry) {
    return (
      <li key={entry.taskId}>
        <button
          type="button"
          className="sidebar-entry"
          aria-current={entry.taskId === activeTaskId ? 'page' : undefined}
          onClick={() => props.onSelect(entry.taskId)}
        >
          {iconOf(entry.icon)}
          <span>{entry.label}</span>
        </button>
      </li>
    );
  }

  function parentItem(parent: SidebarParent) {
    const open = !closedLists.has(parent.label);
    const toggle = () => {
      setClosedLists((closed) => {
        const next = new Set(closed);
        if (open) next.add(parent.label);
        else next.delete(parent.label);
        return next;
      });
      // From another module the parent also opens the first view it offers.
      if (activeModule !== parent.module) props.onSelect(parent.entries[0]!.taskId);
    };
    return (
      <li key={parent.label}>
        <button type="button" className="sidebar-entry sidebar-parent" aria-expanded={open} onClick={toggle}>
          {iconOf(parent.icon)}
          <span>{parent.label}</span>
          <ChevronIcon className={open ? 'sidebar-chevron sidebar-chevron-open' : 'sidebar-chevron'} strokeWidth={2} />
        </button>
        {open ? <ul className="sidebar-sublist">{parent.entries.map(entryButton)}</ul> : null}
      </li>
    );
  }

  return (
    <aside className="workspace-sidebar">
      <button type="button" className="sidebar-brand" aria-label="Abrir Mi cuenta" onClick={props.onOpenAccount}>
        {branding.logoUrl ? (
          <img className="sidebar-logo" src={branding.logoUrl} alt={`Logo de ${tenantName}`} />
        ) : (
          <span className="sidebar-initials" aria-hidden="true">
            {tenantInitials(tenantName)}
          </span>
        )}
        <span className="sidebar-brand-text">
          <strong>{tenantName}</strong>
          {branding.taxId ? <small>{branding.taxId}</small> : null}
          <small className="sidebar-brand-hint">Mi cuenta</small>
        </span>
      </button>
      <nav className="sidebar-nav" aria-label="Módulos del punto de venta">
        {groups.map((group) => (
          <section key={group.title} className="sidebar-group">
            <h2>{group.title}</h2>
            <ul>{group.items.map((item) => (isParent(item) ? parentItem(item) : entryButton(item)))}</ul>
          </section>
        ))}
      </nav>
      <footer className="sidebar-foot">
        {props.supportEnabled ? (
          <button type="button" className="sidebar-entry" onClick={props.onToggleSupport}>
            <ChatIcon />
            <span>{props.supportHidden ? 'Mostrar Tendral AI' : 'Ocultar Tendral AI'}</span>
          </button>
        ) : null}
        {props.isOffered('configuracion') ? (
          <button
            type="button"
            className="sidebar-entry"
            aria-current={activeTaskId === 'configuracion' ? 'page' : undefined}
            onClick={() => props.onSelect('configuracion')}
          >
            <SettingsIcon />
            <span>Configuración</span>
          </button>
        ) : null}
        <div className="sidebar-user">
          <span title={userEmail}>{userEmail}</span>
          <button type="button" className="sidebar-sign-out" onClick={props.onSignOut}>
            Cerrar sesión
          </button>
        </div>
        <div className="api-indicator" data-state={apiState}>
          <span className="status-dot" aria-hidden="true" />
          API {apiState === 'online' ? 'conectada' : apiState}
        </div>
        <SyncIndicator snapshot={props.syncStatus} />
        <VersionFooter />
      </footer>
    </aside>
  );
}
