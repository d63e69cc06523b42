import { refreshFiguresAfterConflicts } from '../core/offline/conflictedFigures';
import { provideSaleTotal } from '../core/records/saleTotal';
import { WorkspaceShell, type WorkspaceShellProps } from '../core/shell/WorkspaceShell';
import type { TaskPages } from '../core/workspace/taskPages';
import { syncEngine } from '../core/sync/syncEngine';
import { TenantSetupResumeBanner } from '../settings';
import { assistantSlot } from './assistantSlot';
import { saleRequestTotalCop } from './offlineSaleTotal';
import { pageTable } from './pageTable';
import { taskPageInputs, type WorkspaceTaskHandoffs, type WorkspaceTaskInputs } from './taskPageInputs';

// Sales are queued offline only from the workspace, so its module hands core
// the sale arithmetic the cash tally and the list of conflicts need, and has the
// sync engine read again the cached figures of an operation the server refused.
provideSaleTotal(saleRequestTotalCop);
syncEngine.setConflictRefresh(refreshFiguresAfterConflicts);

type ProductWorkspaceProps = Omit<WorkspaceShellProps<WorkspaceTaskInputs, WorkspaceTaskHandoffs>, 'pages' | 'pageInputs'> & { pages?: TaskPages<WorkspaceTaskInputs> };

// The workspace with the page table, loaded apart from the sign-in: the
// application's entry script holds only what a new launch draws first.
export default function ProductWorkspace({ pages = pageTable, ...props }: ProductWorkspaceProps) {
  return <WorkspaceShell {...props} pages={pages} pageInputs={taskPageInputs} setupBanner={<TenantSetupResumeBanner />} assistant={assistantSlot} />;
}
