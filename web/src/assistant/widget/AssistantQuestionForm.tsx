// Where the operator types or records a question. The field grows with its text up to a few
// lines and scrolls beyond; Enter sends, Shift+Enter starts a new line.
import { useLayoutEffect, type RefObject } from 'react';
import type { AssistantFlow } from '../flow';
import { MicrophoneIcon, SendIcon, StopSquareIcon } from '../appearance/assistantIcons';
import styles from './AssistantWidget.module.css';

const fieldHeight = { min: 23, max: 132 };

function fitToContent(field: HTMLTextAreaElement) {
  field.style.height = 'auto';
  field.style.height = `${Math.min(Math.max(field.scrollHeight, fieldHeight.min), fieldHeight.max)}px`;
}

interface AssistantQuestionFormProps {
  flow: AssistantFlow;
  field: RefObject<HTMLTextAreaElement | null>;
}

export function AssistantQuestionForm({ flow, field }: AssistantQuestionFormProps) {
  useLayoutEffect(() => {
    if (field.current) fitToContent(field.current);
  }, [field, flow.question]);

  const micLabel = flow.recording ? 'Detener grabación' : 'Grabar nota de voz';
  return (
    <form
      className={styles.questionForm}
      onSubmit={(event) => {
        event.preventDefault();
        flow.sendQuestion();
      }}
    >
      <button
        type="button"
        className={styles.micButton}
        data-recording={flow.recording}
        aria-label={micLabel}
        title={flow.recording ? 'Detener y enviar' : micLabel}
        disabled={flow.busy}
        onClick={flow.toggleRecording}
      >
        {flow.recording ? <StopSquareIcon /> : <MicrophoneIcon />}
      </button>
      <label className="visually-hidden" htmlFor="assistant-question">
        Escribe tu pregunta
      </label>
      <textarea
        ref={field}
        id="assistant-question"
        className={styles.questionField}
        rows={1}
        maxLength={2000}
        placeholder="Pregúntame sobre tu negocio…"
        value={flow.question}
        disabled={flow.recording}
        onChange={(event) => flow.setQuestion(event.target.value)}
        onKeyDown={(event) => {
          if (event.key !== 'Enter' || event.shiftKey || event.nativeEvent.isComposing) return;
          event.preventDefault();
          flow.sendQuestion();
        }}
      />
      <button type="submit" className={styles.sendButton} aria-label="Enviar pregunta" disabled={flow.recording}>
        <SendIcon />
      </button>
    </form>
  );
}
