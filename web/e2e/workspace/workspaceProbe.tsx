// The real root, gate and workspace with probe pages in place of the task
// pages, so that the tests can open tasks in tabs and see what a page keeps.
import { StrictMode, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../../src/core/theme/globalStyles';
import { AppRoot } from '../../src/core/AppRoot';
import { publishDataChange } from '../../src/core/bus/dataChangeBus';
import type { TaskPages } from '../../src/core/workspace/taskPages';
import { taskIds } from '../../src/core/workspace/workspaceTasks';

function ProbePage(inputs: { tenantId: string; isActive: boolean; view?: string }) {
  const [note, setNote] = useState('');
  return (
    <section className="probe-page" data-active={String(inputs.isActive)} data-view={inputs.view ?? ''}>
      <label>
        Nota de prueba
        <input value={note} onChange={(event) => setNote(event.target.value)} />
      </label>
    </section>
  );
}

const probePages: TaskPages = Object.fromEntries(taskIds.map((taskId) => [taskId, ProbePage]));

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
