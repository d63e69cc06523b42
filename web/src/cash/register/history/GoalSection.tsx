import { historyTexts } from './historyTexts';
import type { GoalProgress } from './monthlyGoal';
import styles from './CashHistory.module.css';

const texts = historyTexts.goal;

export interface GoalSectionProps {
  countsLine: string;
  goalText: string;
  goalCop: number;
  progress: GoalProgress;
  onGoalText(text: string): void;
}

/** The month's goal, kept on this device only, and how far the net sale has come. */
export function GoalSection({ countsLine, goalText, goalCop, progress, onGoalText }: GoalSectionProps) {
  return (
    <section className={`${styles.card} ${styles.goal}`}>
      <h4>{texts.cheer}</h4>
      <p>{countsLine}</p>
      <label className={styles.field}>
        {texts.field}
        <input type="number" inputMode="numeric" min={0} max={999999999999} step={1} value={goalText} onChange={(event) => onGoalText(event.target.value)} />
      </label>
      <p className={styles.note}>{texts.hint}</p>
      {goalCop > 0 ? (
        <>
          <progress aria-label={texts.progress} max={100} value={progress.progress} />
          <p>
            <strong>{texts.progressLine(Math.round(progress.progress), goalCop)}</strong>
          </p>
          <p>{progress.text}</p>
        </>
      ) : null}
    </section>
  );
}
