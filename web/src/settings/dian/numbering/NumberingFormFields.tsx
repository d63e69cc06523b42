import { DateField, TextField } from '../../../core/ui';
import styles from './DianNumberingPanel.module.css';
import { highestNumberingValue, nextInvoiceText, nextNumberBounds, type NumberingForm } from './numberingForm';
import { numberingTexts as texts } from './numberingTexts';

export interface NumberingFormFieldsProps {
  form: NumberingForm;
  disabled: boolean;
  /** The resolution being edited keeps a stored technical key. */
  keyStored: boolean;
  technicalKey: string;
  confirmed: boolean;
  onChange(change: Partial<NumberingForm>): void;
  onTechnicalKey(value: string): void;
  onConfirmed(value: boolean): void;
}

// The browser checks these bounds before the form may be sent.
const rangeBounds = { type: 'number', min: 1, max: highestNumberingValue, step: 1, inputMode: 'numeric' } as const;

export function NumberingFormFields(props: NumberingFormFieldsProps) {
  const { form, disabled, keyStored, technicalKey, confirmed, onChange, onTechnicalKey, onConfirmed } = props;
  const bounds = nextNumberBounds(form);
  return (
    <>
      <div className={styles.fields}>
        <TextField
          label={texts.authorizationNumber}
          required
          inputMode="numeric"
          maxLength={80}
          disabled={disabled}
          value={form.authorizationNumber}
          onChange={(event) => onChange({ authorizationNumber: event.target.value })}
        />
        <TextField
          label={texts.prefix}
          required
          maxLength={4}
          placeholder={texts.prefixPlaceholder}
          disabled={disabled}
          value={form.prefix}
          onChange={(event) => onChange({ prefix: event.target.value.toUpperCase() })}
        />
        <TextField
          label={texts.rangeFrom}
          required
          {...rangeBounds}
          disabled={disabled}
          value={form.rangeFrom}
          onChange={(event) => onChange({ rangeFrom: event.target.value })}
        />
        <TextField
          label={texts.rangeTo}
          required
          {...rangeBounds}
          disabled={disabled}
          value={form.rangeTo}
          onChange={(event) => onChange({ rangeTo: event.target.value })}
        />
        <DateField
          label={texts.validFrom}
          required
          disabled={disabled}
          value={form.validFrom}
          onChange={(date) => onChange({ validFrom: date })}
        />
        <DateField
          label={texts.validUntil}
          required
          disabled={disabled}
          value={form.validUntil}
          onChange={(date) => onChange({ validUntil: date })}
        />
        <TextField
          label={texts.nextNumber}
          required
          {...rangeBounds}
          min={bounds.min}
          max={bounds.max}
          placeholder={texts.nextNumberPlaceholder}
          disabled={disabled}
          value={form.nextNumber}
          onChange={(event) => onChange({ nextNumber: event.target.value })}
        />
        <TextField
          label={texts.technicalKey}
          type="password"
          autoComplete="new-password"
          maxLength={300}
          placeholder={keyStored ? texts.technicalKeyStored : texts.technicalKeyLater}
          hint={texts.technicalKeyHelp}
          disabled={disabled}
          value={technicalKey}
          onChange={(event) => onTechnicalKey(event.target.value)}
        />
      </div>
      <p className={styles.nextInvoice} aria-live="polite">
        {nextInvoiceText(form)}
      </p>
      <label className={styles.confirmation}>
        <input type="checkbox" required disabled={disabled} checked={confirmed} onChange={(event) => onConfirmed(event.target.checked)} />
        <span>{texts.confirmation}</span>
      </label>
    </>
  );
}
