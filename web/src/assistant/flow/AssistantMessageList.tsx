import { DownloadIcon } from '../appearance/assistantIcons';
import { assistantMoods } from '../appearance/assistantMoods';
import type { AssistantMessage } from './assistantMessage';
import { AssistantRatings } from './AssistantRatings';
import styles from './AssistantFlow.module.css';
import { messageCaption } from './messageCaption';
import { revealRecordedLength } from './recordedAudioLength';
import type { AssistantFlow } from './useAssistantFlow';

/** The transcript's messages; text is shown as text (line breaks kept), never as markup. */
export function AssistantMessageList({ flow }: { flow: AssistantFlow }) {
  return (
    <ol className={styles.messages}>
      {flow.messages.map((message) => (
        <MessageEntry key={message.id} flow={flow} message={message} />
      ))}
    </ol>
  );
}

function MessageEntry({ flow, message }: { flow: AssistantFlow; message: AssistantMessage }) {
  const fromUser = message.role === 'user';
  const caption = messageCaption(message);
  return (
    <li
      className={fromUser ? styles.userMessage : styles.assistantMessage}
      data-message-role={message.role}
      data-message-id={message.id}
    >
      {fromUser ? null : <img className={styles.avatar} src={assistantMoods.working.picture} alt="" width={32} height={32} />}
      <div className={styles.bubble}>
        <p className={styles.text}>{message.content}</p>
        {message.report ? (
          <a className={styles.download} href={message.report.downloadUrl} download={message.report.fileName}>
            <DownloadIcon width={18} height={18} />
            Descargar Excel
          </a>
        ) : null}
        {message.audioUrl ? (
          <audio
            className={styles.audio}
            controls
            preload="metadata"
            src={message.audioUrl}
            onLoadedMetadata={(event) => revealRecordedLength(event.currentTarget)}
            aria-label={fromUser ? 'Tu nota de voz' : 'Respuesta de voz de Tendral AI'}
          />
        ) : null}
        {message.audioError ? <p className={styles.audioError}>{message.audioError}</p> : null}
        {caption ? <p className={styles.caption}>{caption}</p> : null}
        {fromUser ? null : <AssistantRatings flow={flow} messageId={message.id} />}
      </div>
    </li>
  );
}
