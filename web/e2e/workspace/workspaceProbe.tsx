// The real root, gate and workspace with probe pages in place of the task
// pages, so that the tests can open tasks in tabs, see what a page keeps and
// make one page fail while it is drawn.
import { StrictMode, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../src/core/globalStyles';
import { AppRoot } from '../../src/app/AppRoot';
import type { WorkspaceTaskInputs } from '../../src/app/taskPageInputs';
import { publishDataChange } from '../../src/core/bus/dataChangeBus';
import { usePageIsActive } from '../../src/core/ui/pageActivity';
import type { TaskPage, TaskPages } from '../../src/core/workspace/taskPages';
import { taskIds, type TaskId } from '../../src/core/workspace/workspaceTasks';

// Accepts the inputs of every task, so it can stand in for all of them.
function ProbePage({ view }: { tenantId: string; view?: string }) {
  const isActive = usePageIsActive();
  const [note, setNote] = useState('');
  const [failing, setFailing] = useState(false);
  if (failing) throw new Error('Probe page failed on purpose');
  return (
    <section className="probe-page" data-active={String(isActive)} data-view={view ?? ''}>
      <label>
        Nota de prueba
        <input value={note} onChange={(event) => setNote(event.target.value)} />
      </label>
      <button type="button" onClick={() => setFailing(true)}>
        Provocar fallo
      </button>
    </section>
  );
}

function standInFor<K extends TaskId>(table: TaskPages<WorkspaceTaskInputs>, taskId: K): TaskPages<WorkspaceTaskInputs> {
  return { ...table, [taskId]: ProbePage satisfies TaskPage<WorkspaceTaskInputs, K> };
}
const probePages = taskIds.reduce(standInFor, {});

declare global {
  interface Window {
    tendralProbe: { publishDataChange: typeof publishDataChange };
  }
}
window.tendralProbe = { publishDataChange };

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AppRoot pages={probePages} />
  </StrictMode>,
);
