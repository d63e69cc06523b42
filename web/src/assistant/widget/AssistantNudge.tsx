// The bar above a task that offers the assistant's help with what that task shows.
import { openAssistantWithPrompt } from '../assistantContext';
import { assistantNudges } from './assistantNudges';
import styles from './AssistantNudge.module.css';

export function AssistantNudge({ taskId }: { taskId: string | null }) {
  const nudge = taskId ? assistantNudges[taskId] : undefined;
  if (!nudge) return null;
  return (
    <aside className={styles.nudge} aria-label="Ayuda contextual de Tendral AI">
      <span className={styles.mark} aria-hidden="true">
        T
      </span>
      <p className={styles.text}>
        <strong>Tendral AI</strong> entiende esta pantalla y puede ayudarte con información de tu negocio.
      </p>
      <button type="button" className={styles.button} onClick={() => openAssistantWithPrompt(nudge.prompt)}>
        {nudge.button}
      </button>
    </aside>
  );
}
