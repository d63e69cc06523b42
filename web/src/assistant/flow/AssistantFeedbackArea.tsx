import { BugIcon } from '../appearance/assistantIcons';
import { AssistantReportForm } from './AssistantReportForm';
import styles from './AssistantFlow.module.css';
import type { AssistantFlow } from './useAssistantFlow';

/** The problem report form while it is open, else the bar that opens it with the last feedback status. */
export function AssistantFeedbackArea({ flow }: { flow: AssistantFlow }) {
  if (flow.reportTarget) return <AssistantReportForm flow={flow} />;
  return (
    <div className={styles.feedbackBar}>
      <button type="button" className={styles.reportButton} onClick={() => flow.openReport({ kind: 'bug' })}>
        <BugIcon width={16} height={16} />
        Reportar un problema
      </button>
      {flow.feedbackStatus ? (
        <p className={styles.feedbackStatus} role="status">
          {flow.feedbackStatus}
        </p>
      ) : null}
    </div>
  );
}
