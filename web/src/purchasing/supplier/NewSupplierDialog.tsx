// The form that creates a supplier from the purchase form: identification and location first, the
// commercial and tax details in an optional block.
import { useState, type FormEvent } from 'react';
import { Dialog } from '../../core/ui/Dialog';
import { Field } from '../../core/ui/Field';
import { TextField } from '../../core/ui/TextField';
import { createSupplier } from '../api/purchasingApi';
import {
  newSupplierRequest,
  supplierIdentificationTypes,
  supplierPersonTypes,
  type CreateSupplierRequest,
  type Supplier,
  type SupplierIdentificationType,
  type SupplierPersonType,
} from '../records/supplier';
import { supplierTexts as texts } from './supplierTexts';
import styles from './NewSupplierDialog.module.css';

const formId = 'new-supplier-form';

type TextKey = { [K in keyof CreateSupplierRequest]: CreateSupplierRequest[K] extends string ? K : never }[keyof CreateSupplierRequest];

interface NewSupplierDialogProps {
  tenantId: string;
  onCreated(supplier: Supplier): void;
  onClose(): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : texts.failure;
}

/** The verification digit of a NIT: one digit, anything else dropped as it is typed. */
function verificationDigitOf(typed: string): string {
  return typed.replace(/\D/g, '').slice(0, 1);
}

export function NewSupplierDialog({ tenantId, onCreated, onClose }: NewSupplierDialogProps) {
  const [form, setForm] = useState<CreateSupplierRequest>(newSupplierRequest);
  const [creditDaysText, setCreditDaysText] = useState(String(form.defaultCreditDays));
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const isNit = form.identificationType === 'nit';

  const text = (key: TextKey) => ({
    value: form[key],
    onChange: (event: { target: { value: string } }) => setForm((current) => ({ ...current, [key]: event.target.value })),
  });

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (saving) return;
    setSaving(true);
    setError(null);
    // A hidden digit belongs to no other identification type.
    const request: CreateSupplierRequest = { ...form, verificationDigit: isNit ? form.verificationDigit : '', defaultCreditDays: Number(creditDaysText) };
    try {
      const { supplier } = await createSupplier(request, tenantId);
      onCreated(supplier);
    } catch (failure) {
      setError(messageOf(failure));
      setSaving(false);
    }
  }

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      closeLabel={texts.close}
      busy={saving}
      onClose={onClose}
      className={styles.dialog}
      footer={
        <button type="submit" form={formId} className="primary-button" disabled={saving}>
          {saving ? texts.saving : texts.submit}
        </button>
      }
    >
      <p>{texts.lead}</p>
      <form id={formId} className={styles.form} onSubmit={(event) => void submit(event)}>
        <fieldset className={styles.grid} disabled={saving}>
          <Field label={texts.personType}>
            {(control) => (
              <select {...control} value={form.personType} onChange={(event) => setForm((current) => ({ ...current, personType: event.target.value as SupplierPersonType }))}>
                {supplierPersonTypes.map((option) => (
                  <option key={option.value} value={option.value}>
                    {option.label}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <Field label={texts.identificationType}>
            {(control) => (
              <select
                {...control}
                value={form.identificationType}
                onChange={(event) => setForm((current) => ({ ...current, identificationType: event.target.value as SupplierIdentificationType }))}
              >
                {supplierIdentificationTypes.map((option) => (
                  <option key={option.value} value={option.value}>
                    {option.label}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <TextField label={texts.name} required {...text('name')} />
          <TextField label={texts.identificationNumber} required {...text('identificationNumber')} />
          {isNit ? (
            <TextField
              label={texts.verificationDigit}
              inputMode="numeric"
              maxLength={1}
              value={form.verificationDigit}
              onChange={(event) => setForm((current) => ({ ...current, verificationDigit: verificationDigitOf(event.target.value) }))}
            />
          ) : null}
          <TextField label={texts.city} required {...text('city')} />
          <TextField label={texts.department} required {...text('department')} />
        </fieldset>
        <details className={styles.optional}>
          <summary>
            {texts.optionalBlock} <span className={styles.optionalMark}>{texts.optionalMark}</span>
          </summary>
          <fieldset className={styles.grid} disabled={saving}>
            <TextField label={texts.address} {...text('address')} />
            <TextField label={texts.email} type="email" {...text('email')} />
            <TextField label={texts.phone} type="tel" {...text('phone')} />
            <TextField label={texts.creditDays} type="number" min={0} step={1} value={creditDaysText} onChange={(event) => setCreditDaysText(event.target.value)} />
            <TextField label={texts.economicActivity} {...text('economicActivityCode')} />
            <TextField label={texts.contactName} {...text('contactName')} />
            <label className={styles.check}>
              <input type="checkbox" checked={form.vatResponsible} onChange={(event) => setForm((current) => ({ ...current, vatResponsible: event.target.checked }))} />
              <span>{texts.vatResponsible}</span>
            </label>
            <label className={styles.check}>
              <input type="checkbox" checked={form.invoicesRequired} onChange={(event) => setForm((current) => ({ ...current, invoicesRequired: event.target.checked }))} />
              <span>{texts.invoicesRequired}</span>
            </label>
            <Field label={texts.taxResponsibilities} className={styles.wide}>
              {(control) => <textarea {...control} className={`${control.className} ${styles.textArea}`} {...text('taxResponsibilities')} />}
            </Field>
            <Field label={texts.notes} className={styles.wide}>
              {(control) => <textarea {...control} className={`${control.className} ${styles.textArea}`} {...text('notes')} />}
            </Field>
          </fieldset>
          <p className={styles.hint}>{texts.rutHint}</p>
        </details>
        {error ? (
          <p className={styles.error} role="alert">
            {error}
          </p>
        ) : null}
      </form>
    </Dialog>
  );
}
