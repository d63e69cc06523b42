import { useMemo, useState } from 'react';
import { isLegacyDataTenant, linkLegacyCustomer, type CustomerForm } from '../../cash';
import { Dialog, type FieldProblem } from '../../core/ui';
import type { Customer } from '../records/customer';
import type { Acquirer } from './AcquirerLookupPanel';
import { createCustomer } from './customerApi';
import { customerDialogTexts as texts } from './customerDialogTexts';
import { blankCustomerForm, customerFormProblem, formOfImportedCustomer, type CustomerField } from './customerForm';
import { CustomerFormView } from './CustomerFormView';
import { customerListEntries, needsCompletion } from './customerList';
import { CustomerSearchView } from './CustomerSearchView';
import { useAcquirerLookup } from './useAcquirerLookup';
import { useCustomerSearch } from './useCustomerSearch';
import { useLegacyCustomers } from './useLegacyCustomers';
import './customerDialog.css';

/**
 * Props of `CustomerDialog`, the one dialog in which a page finds, looks up or creates a customer.
 * The page mounts it to open it and unmounts it on `onClose`; the dialog keeps nothing after that.
 */
export interface CustomerDialogProps {
  /**
   * The customers the page has loaded, as the commercial bootstrap gave them. On the legacy-data
   * tenant pass the bootstrap's own list, never one with the imported customers merged in: the
   * dialog merges them itself, and merging twice doubles the imported balances. Keep the array
   * stable between renders; a new array starts a new merge.
   */
  customers: readonly Customer[];
  tenantId: string;
  /** Offer and complete the legacy tenant's imported customers; pass `isLegacyDataTenant(tenantId)`. */
  legacyInvoicing?: boolean;
  /**
   * A customer was created or an imported one completed: the server's record. The sale page
   * replaces the customer of the same id in its list, or appends it.
   */
  onCreated(customer: Customer): void;
  /**
   * The customer the operator took, after `onCreated` for a new one. A completed imported customer
   * arrives with its imported balance added to the server's.
   */
  onSelect?(customer: Customer): void;
  /** Called after a choice or a save, and by "×" and Escape (except while a save runs). */
  onClose(): void;
}

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export function CustomerDialog({ customers, tenantId, legacyInvoicing = false, onCreated, onSelect, onClose }: CustomerDialogProps) {
  const [mode, setMode] = useState<'search' | 'create'>('search');
  const [query, setQuery] = useState('');
  const [submittedQuery, setSubmittedQuery] = useState('');
  const [form, setForm] = useState<CustomerForm>(blankCustomerForm);
  const [problem, setProblem] = useState<FieldProblem<CustomerField> | null>(null);
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState<string | null>(null);
  const [completing, setCompleting] = useState<Customer | null>(null);
  const [legacyRetries, setLegacyRetries] = useState(0);
  const legacy = useLegacyCustomers(customers, tenantId, legacyInvoicing, legacyRetries);
  const search = useCustomerSearch(tenantId);
  const lookup = useAcquirerLookup(tenantId);
  const legacyTenant = isLegacyDataTenant(tenantId);
  const entries = useMemo(
    () => customerListEntries(legacy.shown, search.results, submittedQuery, legacyTenant),
    [legacy.shown, search.results, submittedQuery, legacyTenant],
  );

  function changeQuery(next: string) {
    setQuery(next);
    setSubmittedQuery('');
    search.forget();
    lookup.reset();
  }

  function submitSearch() {
    const trimmed = query.trim();
    setSubmittedQuery(trimmed);
    search.submit(trimmed);
  }

  function openForm(next: CustomerForm | null) {
    if (next) setForm(next);
    setProblem(null);
    setSaveError(null);
    setMode('create');
  }

  function choose(customer: Customer) {
    if (needsCompletion(customer, legacyTenant)) {
      setCompleting(customer);
      openForm(formOfImportedCustomer(customer));
      return;
    }
    onSelect?.(customer);
    onClose();
  }

  function reviewAcquirer(acquirer: Acquirer) {
    openForm({ ...blankCustomerForm, name: acquirer.name, documentNumber: acquirer.documentNumber, email: acquirer.email });
  }

  function backToSearch() {
    setCompleting(null);
    setForm(blankCustomerForm);
    setProblem(null);
    setSaveError(null);
    setMode('search');
  }

  async function save() {
    if (saving) return;
    // A new attempt starts without the last answer's error, even when a field stops it here.
    setSaveError(null);
    const found = customerFormProblem(form);
    setProblem(found);
    if (found) return;
    setSaving(true);
    try {
      const imported = completing;
      const { customer } = imported?.legacyProfileId
        ? await linkLegacyCustomer(tenantId, imported.legacyProfileId, form)
        : await createCustomer(form, tenantId);
      onCreated(customer);
      onSelect?.(imported ? { ...customer, outstandingBalanceCop: customer.outstandingBalanceCop + imported.outstandingBalanceCop } : customer);
      onClose();
    } catch (error) {
      setSaveError(messageOf(error, texts.saveFailed));
    } finally {
      setSaving(false);
    }
  }

  const creating = mode === 'create';
  return (
    <Dialog
      kicker={texts.kicker}
      title={creating ? (completing ? texts.completeTitle : texts.newTitle) : texts.searchTitle}
      closeLabel={creating ? texts.closeForm : texts.closeSearch}
      className="customer-dialog"
      busy={saving}
      onClose={onClose}
    >
      {creating ? (
        <CustomerFormView
          form={form}
          completing={completing !== null}
          problem={problem}
          saveError={saveError}
          saving={saving}
          onChange={setForm}
          onSubmit={() => void save()}
          onBack={backToSearch}
        />
      ) : (
        <CustomerSearchView
          query={query}
          entries={entries}
          legacyTenant={legacyTenant}
          legacy={legacy}
          search={search}
          lookup={lookup}
          onQueryChange={changeQuery}
          onSubmit={submitSearch}
          onRetryLegacy={() => setLegacyRetries((count) => count + 1)}
          onChoose={choose}
          onReviewAcquirer={reviewAcquirer}
          onCreateManually={(digits) => openForm({ ...blankCustomerForm, documentNumber: digits })}
          onCreateNew={() => openForm(null)}
        />
      )}
    </Dialog>
  );
}
