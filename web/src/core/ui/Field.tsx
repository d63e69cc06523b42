import { useId, type ReactNode } from 'react';
import styles from './Field.module.css';

/** What a field hands to its control so that the label, hint and error belong to it. */
interface FieldControlProps {
  id: string;
  className: string;
  'aria-describedby': string | undefined;
  'aria-invalid': true | undefined;
}

export interface FieldProps {
  label: ReactNode;
  /** Kept for assistive technology only, for controls whose purpose the layout already shows. */
  hideLabel?: boolean;
  hint?: ReactNode;
  /** The problem with the value; shown in the danger colour and announced. */
  error?: string | null;
  /** Drawn inside the control's box after it, such as a show-password button. */
  trailing?: ReactNode;
  className?: string;
  children(control: FieldControlProps): ReactNode;
}

/**
 * One labelled control with its hint and its error. The error line is always there, empty when the
 * value is fine, so that a message appearing neither moves the form nor goes unannounced.
 */
export function Field({ label, hideLabel = false, hint, error, trailing, className, children }: FieldProps) {
  const id = useId();
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const describedBy = [hint ? hintId : null, error ? errorId : null].filter(Boolean).join(' ') || undefined;
  const control = children({
    id,
    className: styles.control,
    'aria-describedby': describedBy,
    'aria-invalid': error ? true : undefined,
  });
  return (
    <div className={[styles.field, className].filter(Boolean).join(' ')} data-invalid={error ? 'true' : undefined}>
      <label htmlFor={id} className={hideLabel ? 'visually-hidden' : styles.label}>
        {label}
      </label>
      {trailing ? (
        <div className={styles.withTrailing}>
          {control}
          <span className={styles.trailing}>{trailing}</span>
        </div>
      ) : (
        control
      )}
      {hint ? (
        <p id={hintId} className={styles.hint}>
          {hint}
        </p>
      ) : null}
      <p id={errorId} className={styles.error} aria-live="polite">
        {error ?? ''}
      </p>
    </div>
  );
}
