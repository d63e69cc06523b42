import { useEffect, useState } from 'react';
import { moduleLoadingTexts, slowLoadingAfterMs, slowLoadingNotice, type ModuleLoadingKey } from './moduleLoadingTexts';
import { workspaceTasks } from './workspaceTasks';

function kickerOf(key: ModuleLoadingKey): string {
  return key === 'rutas' ? 'Rutas' : workspaceTasks[key].label;
}

/** The loading card of a task, with a notice once loading takes unusually long. */
export function ModuleLoading({ taskId, compact = false }: { taskId: ModuleLoadingKey; compact?: boolean }) {
  const [slow, setSlow] = useState(false);
  useEffect(() => {
    const timer = window.setTimeout(() => setSlow(true), slowLoadingAfterMs);
    return () => {
      window.clearTimeout(timer);
      setSlow(false);
    };
  }, [taskId]);
  const texts = moduleLoadingTexts[taskId];
  return (
    <div className={compact ? 'module-loading module-loading-compact' : 'module-loading'} role="status" aria-live="polite">
      <span className="module-loading-dot" aria-hidden="true" />
      <div>
        {compact ? null : <p className="page-kicker">{kickerOf(taskId)}</p>}
        <strong>{texts.line}</strong>
        <p>{texts.sentence}</p>
        {slow ? <p className="module-loading-slow">{slowLoadingNotice}</p> : null}
      </div>
    </div>
  );
}
