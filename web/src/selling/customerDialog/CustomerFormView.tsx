import type { FormEvent } from 'react';
import type { CustomerForm } from '../../cash';
import { errorFor, FormMessage, TextField, type FieldProblem } from '../../core/ui';
import { customerDialogTexts as texts, customerFieldLabels as labels } from './customerDialogTexts';
import type { CustomerField } from './customerForm';

export interface CustomerFormViewProps {
  form: CustomerForm;
  completing: boolean;
  problem: FieldProblem<CustomerField> | null;
  saveError: string | null;
  saving: boolean;
  onChange(form: CustomerForm): void;
  onSubmit(): void;
  onBack(): void;
}

const fieldOrder: { field: CustomerField; type?: string; autoComplete: string; wide?: boolean }[] = [
  { field: 'name', autoComplete: 'organization', wide: true },
  { field: 'documentNumber', autoComplete: 'off' },
  { field: 'phone', type: 'tel', autoComplete: 'tel' },
  { field: 'email', type: 'email', autoComplete: 'email' },
  { field: 'address', autoComplete: 'street-address' },
  { field: 'city', autoComplete: 'address-level2' },
  { field: 'country', autoComplete: 'country-name' },
];

/** The customer's data, typed for a new customer or confirmed for an imported one. */
export function CustomerFormView({ form, completing, problem, saveError, saving, onChange, onSubmit, onBack }: CustomerFormViewProps) {
  function submit(event: FormEvent) {
    event.preventDefault();
    onSubmit();
  }

  return (
    <form className="customer-dialog-form" noValidate onSubmit={submit}>
      {completing ? <p className="customer-dialog-note">{texts.completeNote}</p> : null}
      <div className="customer-dialog-fields">
        {fieldOrder.map(({ field, type, autoComplete, wide }) => (
          <TextField
            key={field}
            label={labels[field]}
            type={type ?? 'text'}
            autoComplete={autoComplete}
            autoFocus={field === 'name'}
            fieldClassName={wide ? 'customer-dialog-wide' : undefined}
            value={form[field]}
            error={errorFor(problem, field)}
            onChange={(event) => onChange({ ...form, [field]: event.target.value })}
          />
        ))}
      </div>
      <FormMessage message={saveError ? { text: saveError, tone: 'error' } : null} />
      <div className="customer-dialog-actions">
        <button type="button" className="secondary-button" disabled={saving} onClick={onBack}>
          {texts.back}
        </button>
        <button type="submit" className="primary-button" disabled={saving}>
          {saving ? texts.saving : texts.save}
        </button>
      </div>
    </form>
  );
}
