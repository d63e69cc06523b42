import styles from './AssistantFlow.module.css';
import type { AssistantFlow } from './useAssistantFlow';

function typingText(flow: Pick<AssistantFlow, 'transcribing' | 'slowNotice'>): string {
  if (flow.transcribing) return 'Entendiendo tu nota de voz…';
  return flow.slowNotice ? 'Conectando con tus datos… No cierres el chat.' : 'Revisando información segura…';
}

/** Shown while a question is answered or a voice note transcribed. */
export function AssistantTypingIndicator({ flow }: { flow: AssistantFlow }) {
  if (!flow.busy) return null;
  return (
    <div className={styles.typing}>
      <span className={styles.dots} aria-hidden="true">
        <span />
        <span />
        <span />
      </span>
      {typingText(flow)}
    </div>
  );
}
