import type { SetupDraft } from '../draft/setupDraft';
import { reviewRows } from './reviewRows';
import styles from './setupScreens.module.css';

interface ReviewStepProps {
  draft: SetupDraft;
  onEditStep(index: number): void;
}

/** The eighth step: everything chosen at a glance, each line with a way back to its step. */
export function ReviewStep({ draft, onEditStep }: ReviewStepProps) {
  return (
    <div className={styles.screen}>
      <ul className={styles.reviewList}>
        {reviewRows(draft).map((row) => (
          <li key={row.stepIndex} className={styles.reviewRow}>
            <span aria-hidden="true" className={styles.reviewTick}>
              ✓
            </span>
            <span className={styles.reviewText}>
              <strong>{row.title}</strong>
              <span>{row.detail}</span>
            </span>
            <button type="button" className={styles.editButton} aria-label={`Editar ${row.title}`} onClick={() => onEditStep(row.stepIndex)}>
              Editar
            </button>
          </li>
        ))}
      </ul>
      <div className={styles.readyBanner}>
        <strong>Tu punto de venta ya tiene forma.</strong>
        <p>Si todo se ve bien, sigue y lo dejamos listo para tu primera venta.</p>
      </div>
    </div>
  );
}
