import { useState } from 'react';
import { Field } from '../../core/ui/Field';
import { splitTexts as texts } from './paymentTexts';
import styles from './PurchasePayment.module.css';

interface CreditDaysFieldProps {
  days: number;
  onChange(typed: number): void;
}

/**
 * "Plazo" of a credit part. The typed text is kept while the field is being edited, so clearing it
 * to type "45" does not snap to the lowest term first; every number typed is passed on.
 */
export function CreditDaysField({ days, onChange }: CreditDaysFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  return (
    <Field label={texts.term}>
      {(control) => (
        <span className={styles.term}>
          <input
            {...control}
            aria-label={texts.daysLabel}
            type="number"
            min={1}
            step={1}
            value={draft ?? String(days)}
            onChange={(event) => {
              const text = event.target.value;
              setDraft(text);
              if (text.trim() !== '' && Number.isFinite(Number(text))) onChange(Number(text));
            }}
            onBlur={() => setDraft(null)}
          />
          <span>{texts.days}</span>
        </span>
      )}
    </Field>
  );
}
