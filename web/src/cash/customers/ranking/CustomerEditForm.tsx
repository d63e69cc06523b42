import { useRef, useState, type FormEvent } from 'react';
import { Dialog, FormMessage, TextField, useShortcut } from '../../../core/ui';
import type { Customer, CustomerForm } from '../../customerRecord';
import { isLegacyCustomer, isLegacyDataTenant, isPlaceholderDocument } from '../../legacyIdentity';
import { updateCustomer } from '../../updateCustomer';
import { customerEditForm } from './logic';
import { customerDetailTexts } from './customerDetailTexts';

const texts = customerDetailTexts.edit;

export interface CustomerEditFormProps {
  customer: Customer;
  tenantId: string;
  onCancel(): void;
  onClose(): void;
  onSaved(customer: Customer): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : texts.saveFailed;
}

/** The correction of a customer's data; the form and its error stay when a save fails. */
export function CustomerEditForm({ customer, tenantId, onCancel, onClose, onSaved }: CustomerEditFormProps) {
  const [form, setForm] = useState<CustomerForm>(() => customerEditForm(customer));
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);
  const formRef = useRef<HTMLFormElement>(null);
  const legacy = isLegacyCustomer(customer) && isLegacyDataTenant(tenantId);
  const documentOptional = legacy || isPlaceholderDocument(customer.documentNumber);

  async function save() {
    if (saving) return;
    setSaving(true);
    setError(null);
    try {
      onSaved(await updateCustomer(tenantId, customer, form));
    } catch (failure) {
      setError(messageOf(failure));
      setSaving(false);
    }
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    void save();
  }

  const field = (key: keyof CustomerForm) => ({
    value: form[key],
    disabled: saving,
    onChange: (event: { target: { value: string } }) => setForm((current) => ({ ...current, [key]: event.target.value })),
  });

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      closeLabel={texts.close}
      busy={saving}
      initialFocus={nameRef}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={saving} onClick={onCancel}>
            {texts.cancel}
          </button>
          <button type="submit" form="customer-edit-form" className="primary-button" disabled={saving}>
            {saving ? texts.saving : texts.save}
          </button>
        </>
      }
    >
      <p>{texts.lead}</p>
      <form id="customer-edit-form" ref={formRef} onSubmit={submit} noValidate>
        <TextField ref={nameRef} label={texts.name} required minLength={2} maxLength={140} {...field('name')} />
        <TextField label={texts.document} required={!documentOptional} maxLength={30} hint={documentOptional ? texts.documentHint : undefined} {...field('documentNumber')} />
        <TextField label={texts.phone} maxLength={40} {...field('phone')} />
        <TextField label={texts.email} type="email" maxLength={160} {...field('email')} />
        <TextField label={texts.address} maxLength={180} {...field('address')} />
        <TextField label={texts.city} required={!legacy} minLength={legacy ? undefined : 2} maxLength={100} {...field('city')} />
        <TextField label={texts.country} required minLength={2} maxLength={100} {...field('country')} />
        <FormMessage message={error ? { text: error, tone: 'error' } : null} />
      </form>
      <SaveShortcut enabled={!saving} onSave={() => formRef.current?.requestSubmit()} />
    </Dialog>
  );
}

// Inside the dialog so that its layer, not the page's, holds the key.
function SaveShortcut({ enabled, onSave }: { enabled: boolean; onSave(): void }) {
  useShortcut('F2', onSave, { enabled });
  return null;
}
