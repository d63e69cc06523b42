import { useId } from 'react';
import type { PaymentMode } from '../payments/paymentDialogState';
import { validationTexts } from './validationTexts';
import styles from './InvoiceValidationDialog.module.css';

export interface PaymentModeSelectorProps {
  name: string;
  value: PaymentMode;
  onChange(mode: PaymentMode): void;
  cashDisabled?: boolean;
  otherDisabled?: boolean;
}

/** Cash, another method or a combination; combining is always offered. */
export function PaymentModeSelector({ name, value, onChange, cashDisabled = false, otherDisabled = false }: PaymentModeSelectorProps) {
  const legendId = useId();
  const choices: { mode: PaymentMode; label: string; disabled: boolean }[] = [
    { mode: 'cash', label: validationTexts.cashMode, disabled: cashDisabled },
    { mode: 'other', label: validationTexts.otherMode, disabled: otherDisabled },
    { mode: 'split', label: validationTexts.splitMode, disabled: false },
  ];
  return (
    <fieldset className={styles.modes} aria-labelledby={legendId}>
      <legend id={legendId}>{validationTexts.modeLegend}</legend>
      {choices.map((choice) => (
        <label key={choice.mode} className={styles.mode} data-checked={value === choice.mode || undefined}>
          <input
            type="radio"
            name={name}
            value={choice.mode}
            checked={value === choice.mode}
            disabled={choice.disabled}
            onChange={() => onChange(choice.mode)}
          />
          {choice.label}
        </label>
      ))}
    </fieldset>
  );
}
