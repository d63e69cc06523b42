import type { SetupDraft } from '../draft/setupDraft';
import { canChooseSetupStep, isSetupStepComplete, setupSteps } from '../draft/setupSteps';
import styles from './TenantSetupPage.module.css';

interface SetupStepNavProps {
  draft: SetupDraft;
  stepIndex: number;
  onChoose(index: number): void;
}

/** The nine steps down the side; the ones not yet reachable stay disabled so no unfinished step is skipped. */
export function SetupStepNav({ draft, stepIndex, onChoose }: SetupStepNavProps) {
  return (
    <nav aria-label="Pasos de configuración">
      <ol className={styles.stepList}>
        {setupSteps.map((step, index) => {
          const current = index === stepIndex;
          const done = index < stepIndex && isSetupStepComplete(step.key, draft);
          return (
            <li key={step.key}>
              <button
                type="button"
                className={styles.stepButton}
                aria-current={current ? 'step' : undefined}
                data-done={done ? 'true' : undefined}
                disabled={!current && !canChooseSetupStep(index, stepIndex, draft)}
                onClick={() => onChoose(index)}
              >
                <span className={styles.stepMark} aria-hidden="true">
                  {done ? '✓' : index + 1}
                </span>
                <span className={styles.stepText}>
                  <small>Paso {index + 1}</small>
                  <span>{step.navLabel}</span>
                </span>
              </button>
            </li>
          );
        })}
      </ol>
    </nav>
  );
}
