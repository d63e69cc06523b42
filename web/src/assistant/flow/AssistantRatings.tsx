import { ThumbDownIcon, ThumbUpIcon } from '../appearance/assistantIcons';
import { welcomeMessageId } from './assistantMessage';
import styles from './AssistantFlow.module.css';
import type { AssistantFlow } from './useAssistantFlow';

/** "¿Te ayudó?" under every answer but the welcome; a message is rated once. */
export function AssistantRatings({ flow, messageId }: { flow: AssistantFlow; messageId: number }) {
  if (messageId === welcomeMessageId) return null;
  const rating = flow.ratings[messageId];
  const disabled = flow.feedbackSending || rating !== undefined;
  return (
    <div className={styles.ratings}>
      <span>¿Te ayudó?</span>
      <button
        type="button"
        className={styles.ratingButton}
        aria-label="Esta respuesta fue útil"
        title="Sí, me ayudó"
        aria-pressed={rating === 'helpful'}
        disabled={disabled}
        onClick={() => flow.rate(messageId)}
      >
        <ThumbUpIcon width={16} height={16} />
      </button>
      <button
        type="button"
        className={styles.ratingButton}
        aria-label="Esta respuesta no fue útil"
        title="No me ayudó"
        aria-pressed={rating === 'not_helpful'}
        disabled={disabled}
        onClick={() => flow.openReport({ kind: 'not_helpful', messageId })}
      >
        <ThumbDownIcon width={16} height={16} />
      </button>
    </div>
  );
}
