import type { Dispatch } from 'react';
import { displayDocumentNumber } from '../../cash';
import { Field } from '../../core/ui/Field';
import { formatCop } from '../../core/money/copFormat';
import { invoiceTexts } from '../invoiceTexts';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import type { SaleAction, SaleState } from './saleState';
import styles from './InvoicePage.module.css';

interface Option {
  id: string;
  name: string;
}

interface ChoiceProps {
  label: string;
  value: string;
  options: readonly Option[];
  onChange(id: string): void;
  disabled?: boolean;
}

function Choice({ label, value, options, onChange, disabled }: ChoiceProps) {
  return (
    <Field label={label}>
      {(control) => (
        <select {...control} value={value} disabled={disabled} onChange={(event) => onChange(event.target.value)}>
          {options.map((option) => (
            <option key={option.id} value={option.id}>
              {option.name}
            </option>
          ))}
        </select>
      )}
    </Field>
  );
}

const documentTypes: Option[] = [
  { id: 'remittance', name: invoiceTexts.remittance },
  { id: 'electronic', name: invoiceTexts.electronic },
];

interface ContextCardProps {
  state: SaleState;
  dispatch: Dispatch<SaleAction>;
  onChooseCustomer(): void;
  /** An order's branch and bodega are the ones it was prepared at. */
  placeLocked?: boolean;
  customerLocked?: boolean;
}

/** Document type, branch, bodega, customer with its balance, and seller of the sale. */
export function InvoiceContextCard({ state, dispatch, onChooseCustomer, placeLocked = false, customerLocked = false }: ContextCardProps) {
  const { commercial, inventory, customer } = state;
  const balance = customer?.outstandingBalanceCop ?? 0;
  return (
    <section className={`invoice-context-card ${styles.contextCard}`}>
      <Choice
        label={invoiceTexts.documentTypeLabel}
        value={state.documentType}
        options={documentTypes}
        onChange={(id) => dispatch({ type: 'documentType', documentType: id as SaleDocumentType })}
      />
      <Choice
        label={invoiceTexts.branchLabel}
        value={state.branchId}
        options={commercial?.branches ?? []}
        disabled={placeLocked}
        onChange={(branchId) => dispatch({ type: 'branch', branchId })}
      />
      <Choice
        label={invoiceTexts.locationLabel}
        value={state.locationId}
        options={inventory?.locations ?? []}
        disabled={placeLocked}
        onChange={(locationId) => dispatch({ type: 'location', locationId })}
      />
      <div className={styles.customerBox} role="group" aria-labelledby="invoice-customer-label">
        <span className={styles.boxLabel} id="invoice-customer-label">
          {invoiceTexts.customerLabel}
        </span>
        <button type="button" className={styles.customerButton} disabled={customerLocked} onClick={onChooseCustomer}>
          {customer ? (
            <>
              <strong>{customer.name}</strong>
              <span>{displayDocumentNumber(customer.documentNumber)}</span>
            </>
          ) : (
            invoiceTexts.chooseCustomer
          )}
        </button>
      </div>
      <div className={styles.balanceBox} data-balance={balance > 0 ? 'true' : undefined} aria-label={invoiceTexts.balanceLabel} role="group">
        <span className={styles.boxLabel}>{invoiceTexts.balanceLabel}</span>
        <strong>{balance > 0 ? formatCop(balance) : invoiceTexts.noBalance}</strong>
      </div>
      <Choice label={invoiceTexts.sellerLabel} value={state.sellerId} options={commercial?.sellers ?? []} onChange={(sellerId) => dispatch({ type: 'seller', sellerId })} />
    </section>
  );
}
