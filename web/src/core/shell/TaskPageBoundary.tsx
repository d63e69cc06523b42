import type { ReactNode } from 'react';
import { ErrorBoundary, type FallbackProps } from 'react-error-boundary';
import { workspaceTasks, type TaskId } from '../workspace/workspaceTasks';
import { failureTexts } from './failureTexts';
import styles from './TaskPageBoundary.module.css';

// Keeps a failing page inside its own tab: the card replaces only that page,
// and retrying mounts the page afresh.
export function TaskPageBoundary({ taskId, children }: { taskId: TaskId; children: ReactNode }) {
  return (
    <ErrorBoundary
      fallbackRender={(props) => <TaskFailureCard taskId={taskId} {...props} />}
      onError={(error, info) => console.error(`The page of task "${taskId}" failed.`, error, info.componentStack)}
    >
      {children}
    </ErrorBoundary>
  );
}

function TaskFailureCard({ taskId, resetErrorBoundary }: FallbackProps & { taskId: TaskId }) {
  return (
    <div className={styles.card} role="alert">
      <p className="page-kicker">{workspaceTasks[taskId].label}</p>
      <h2 className={styles.title}>{failureTexts.pageTitle}</h2>
      <p className={styles.sentence}>{failureTexts.pageSentence}</p>
      <button type="button" className="secondary-button" onClick={() => resetErrorBoundary()}>
        {failureTexts.pageRetry}
      </button>
    </div>
  );
}
