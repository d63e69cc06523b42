// The round button with the assistant's face that opens the panel, and the small button
// beside it that hides the assistant completely.
import type { PointerEvent, Ref } from 'react';
import { CrossIcon } from '../appearance/assistantIcons';
import { assistantMoods, type AssistantMood } from '../appearance/assistantMoods';
import styles from './AssistantWidget.module.css';

interface AssistantLauncherProps {
  ref: Ref<HTMLButtonElement>;
  mood: AssistantMood;
  open: boolean;
  size: number;
  onHide(): void;
  onPointerDown(event: PointerEvent<HTMLElement>): void;
  onToggle(): void;
}

export function AssistantLauncher({ ref, mood, open, size, onHide, onPointerDown, onToggle }: AssistantLauncherProps) {
  return (
    <div className={styles.launcherGroup}>
      <button type="button" className={styles.launcherHide} aria-label="Ocultar botón de ayuda" title="Ocultar Tendral AI" onClick={onHide}>
        <CrossIcon width={14} height={14} />
      </button>
      <button
        ref={ref}
        type="button"
        className={styles.launcher}
        style={{ width: size, height: size }}
        aria-label="Abrir asistente Tendral AI"
        title="Haz clic para abrir o arrastra para mover"
        aria-expanded={open}
        onPointerDown={onPointerDown}
        onClick={onToggle}
      >
        <img className={styles.launcherPicture} src={assistantMoods[mood].picture} alt="" draggable={false} />
        <span className={styles.statusDot} aria-hidden="true" />
      </button>
    </div>
  );
}
