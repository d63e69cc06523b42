import type { FormEvent, Ref } from 'react';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { largestAdvanceCop, referenceMaxLength } from './advanceForm';
import { advancePageTexts as texts } from './advancePageTexts';
import type { AdvanceFormValues } from './useAdvanceSubmission';
import styles from './AdvancesPage.module.css';
import { DateInput } from '../../core/ui';

interface AdvanceFormProps {
  formRef: Ref<HTMLFormElement>;
  values: AdvanceFormValues;
  onChange(values: AdvanceFormValues): void;
  today: string;
  branches: readonly CatalogOption[];
  methods: readonly CatalogOption[];
  refundMode: boolean;
  /** The balance, once loaded; a refund cannot exceed it. */
  balanceCop: number | null;
  submitting: boolean;
  canSubmit: boolean;
  message: string | null;
  isDirection: boolean;
  onSubmit(): void;
  onToggleRefund(): void;
}

/** Step 2: the money received, or in refund mode the balance given back. */
export function AdvanceForm({
  formRef,
  values,
  onChange,
  today,
  branches,
  methods,
  refundMode,
  balanceCop,
  submitting,
  canSubmit,
  message,
  isDirection,
  onSubmit,
  onToggleRefund,
}: AdvanceFormProps) {
  const set = (field: keyof AdvanceFormValues) => (event: { target: { value: string } }) => onChange({ ...values, [field]: event.target.value });

  function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    onSubmit();
  }

  return (
    <form ref={formRef} className={styles.form} onSubmit={submit}>
      <h3 className={styles.step}>
        <span className={styles.stepNumber}>2</span>
        {refundMode ? texts.refundStep : texts.recordStep}
      </h3>
      <label className={styles.field}>
        {texts.amount}
        <input
          type="number"
          inputMode="numeric"
          required
          min={1}
          step={1}
          max={refundMode ? (balanceCop ?? 0) : largestAdvanceCop}
          value={values.amount}
          onChange={set('amount')}
        />
      </label>
      <label className={styles.field}>
        {texts.date}
        <DateInput required max={today} disabled={refundMode} value={values.effectiveOn} onChange={(date) => onChange({ ...values, effectiveOn: date })} />
      </label>
      <label className={styles.field}>
        {texts.branch}
        <select value={values.branchId} onChange={set('branchId')}>
          {branches.map((branch) => (
            <option key={branch.id} value={branch.id}>
              {branch.name}
            </option>
          ))}
        </select>
      </label>
      <label className={styles.field}>
        {refundMode ? texts.refundMethod : texts.recordMethod}
        <select value={values.paymentMethodId} onChange={set('paymentMethodId')}>
          {methods.map((method) => (
            <option key={method.id} value={method.id}>
              {method.name}
            </option>
          ))}
        </select>
      </label>
      <label className={styles.field}>
        {texts.reference}
        <input
          type="text"
          maxLength={referenceMaxLength}
          placeholder={texts.referencePlaceholder}
          value={values.reference}
          onChange={set('reference')}
        />
      </label>
      <p className={styles.muted}>{texts.cashHelp}</p>
      {message ? (
        <p role="alert" className={styles.errorLine}>
          {message}
        </p>
      ) : null}
      <div className={styles.actions}>
        <button type="submit" className="primary-button" disabled={!canSubmit}>
          {submitting ? texts.saving : refundMode ? texts.confirmRefund : texts.save}
        </button>
        {isDirection ? (
          <button type="button" className="secondary-button" disabled={submitting} onClick={onToggleRefund}>
            {refundMode ? texts.cancelRefund : texts.startRefund}
          </button>
        ) : null}
      </div>
    </form>
  );
}
