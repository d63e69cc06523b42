import type { ComponentProps } from 'react';
import { WorkspaceShell } from '../core/shell/WorkspaceShell';
import { pageTable } from './pageTable';

type ProductWorkspaceProps = Omit<ComponentProps<typeof WorkspaceShell>, 'pages'> & { pages?: ComponentProps<typeof WorkspaceShell>['pages'] };

// The workspace with the page table, loaded apart from the sign-in: the
// application's entry script holds only what a new launch draws first.
export default function ProductWorkspace({ pages = pageTable, ...props }: ProductWorkspaceProps) {
  return <WorkspaceShell {...props} pages={pages} />;
}
