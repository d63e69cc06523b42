// The chat panel: a header that drags the widget, the transcript, the feedback pieces and the
// question form. Escape inside it minimises the panel and reaches nothing underneath.
import { useEffect, useEffectEvent, useRef, type PointerEvent, type RefObject } from 'react';
import { AssistantFeedbackArea, AssistantMessageList, AssistantTypingIndicator, type AssistantFlow } from '../flow';
import { AssistantQuestionForm } from './AssistantQuestionForm';
import { CrossIcon, EyeOffIcon, ShieldCheckIcon } from '../appearance/assistantIcons';
import { assistantMoods, type AssistantMood } from '../appearance/assistantMoods';
import { assistantSuggestions } from './assistantNudges';
import type { PanelBox } from './placeAssistantPanel';
import styles from './AssistantWidget.module.css';

interface AssistantPanelProps {
  box: PanelBox;
  flow: AssistantFlow;
  mood: AssistantMood;
  questionField: RefObject<HTMLTextAreaElement | null>;
  onDragStart(event: PointerEvent<HTMLElement>): void;
  onHide(): void;
  onMinimise(): void;
}

export function AssistantPanel({ box, flow, mood, questionField, onDragStart, onHide, onMinimise }: AssistantPanelProps) {
  const panel = useRef<HTMLElement>(null);
  const transcript = useRef<HTMLDivElement>(null);
  const look = assistantMoods[mood];

  // Caught on the way down, so page shortcuts listening on the window or document never see it.
  const minimiseOnEscape = useEffectEvent(onMinimise);
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || !(event.target instanceof Node) || !panel.current?.contains(event.target)) return;
      event.preventDefault();
      event.stopPropagation();
      minimiseOnEscape();
    };
    window.addEventListener('keydown', onKeyDown, true);
    return () => window.removeEventListener('keydown', onKeyDown, true);
  }, []);

  useEffect(() => {
    const element = transcript.current;
    if (element) element.scrollTop = element.scrollHeight;
  }, [flow.messageCount, flow.busy]);

  return (
    <section
      ref={panel}
      role="dialog"
      aria-label="Asistente Tendral AI"
      className={styles.panel}
      data-placement={box.placement}
      style={{ left: box.left, top: box.top, width: box.width, height: box.height }}
    >
      <header
        className={styles.header}
        title="Arrastra esta zona para mover el chat"
        onPointerDown={(event) => {
          if (!(event.target as Element).closest('button')) onDragStart(event);
        }}
      >
        <img className={styles.headerPicture} src={look.picture} alt="" draggable={false} />
        <div className={styles.headerText}>
          <strong>
            Tendral AI <span className={styles.badge}>Beta</span>
          </strong>
          <span className={styles.moodLine}>
            <span className={styles.statusDot} aria-hidden="true" />
            {look.label}
          </span>
        </div>
        <button type="button" className={styles.headerButton} aria-label="Ocultar Tendral AI" title="Ocultar por completo" onClick={onHide}>
          <EyeOffIcon />
        </button>
        <button type="button" className={styles.headerButton} aria-label="Cerrar asistente" title="Minimizar" onClick={onMinimise}>
          <CrossIcon />
        </button>
      </header>
      <div ref={transcript} className={styles.transcript} aria-live="polite">
        <div className={styles.moodCard}>
          <img src={look.picture} alt="" />
          <div>
            <strong>{look.label}</strong>
            <p>{look.description}</p>
          </div>
        </div>
        <AssistantMessageList flow={flow} />
        {flow.onlyWelcome ? (
          <div className={styles.suggestions}>
            <p>Puedes preguntarme:</p>
            {assistantSuggestions.map((suggestion) => (
              <button key={suggestion} type="button" disabled={flow.busy} onClick={() => flow.askSuggestion(suggestion)}>
                {suggestion}
              </button>
            ))}
          </div>
        ) : null}
        <AssistantTypingIndicator flow={flow} />
      </div>
      <AssistantFeedbackArea flow={flow} />
      <AssistantQuestionForm flow={flow} field={questionField} />
      <footer className={styles.footer}>
        <ShieldCheckIcon width={16} height={16} />
        <span>{flow.recording ? 'Grabando… toca el micrófono para enviar.' : 'Tecnología de Tendral · acceso según tus permisos.'}</span>
      </footer>
    </section>
  );
}
