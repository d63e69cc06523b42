import { setupProgressPercent, setupStepCount } from '../draft/setupSteps';
import styles from './TenantSetupPage.module.css';

/** On a phone the side column gives way to this line: where the person is and how much is done. */
export function SetupProgressLine({ stepIndex }: { stepIndex: number }) {
  const percent = setupProgressPercent(stepIndex);
  return (
    <div className={styles.progressLine}>
      <div className={styles.progressTexts}>
        <span>
          Paso {stepIndex + 1} de {setupStepCount}
        </span>
        <span>{percent}% listo</span>
      </div>
      <div className={styles.progressTrack} aria-hidden="true">
        <div className={styles.progressBar} style={{ width: `${percent}%` }} />
      </div>
    </div>
  );
}
