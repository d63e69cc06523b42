import { displayDocumentNumber, isLegacyCustomer } from '../../cash';
import type { Customer } from '../records/customer';
import { customerDialogTexts as texts } from './customerDialogTexts';

export interface CustomerListProps {
  entries: readonly Customer[];
  legacyTenant: boolean;
  onChoose(customer: Customer): void;
}

function detailLine(customer: Customer, legacyTenant: boolean): string {
  const imported = legacyTenant && isLegacyCustomer(customer) ? texts.importedMark : '';
  return `${displayDocumentNumber(customer.documentNumber)} · ${customer.city}${imported}`;
}

/** The customers to choose from, each telling whether it owes money. */
export function CustomerList({ entries, legacyTenant, onChoose }: CustomerListProps) {
  if (entries.length === 0) return <p className="customer-dialog-empty">{texts.noMatches}</p>;
  return (
    <ul className="customer-dialog-list">
      {entries.map((customer) => {
        const owes = customer.outstandingBalanceCop > 0;
        return (
          <li key={customer.id}>
            <button type="button" className="customer-dialog-entry" onClick={() => onChoose(customer)}>
              <span className="customer-dialog-entry-text">
                <strong>{customer.name}</strong>
                <small>{detailLine(customer, legacyTenant)}</small>
              </span>
              <span className="customer-dialog-badge" data-balance={owes ? 'true' : undefined}>
                {owes ? texts.hasBalance : texts.upToDate}
              </span>
            </button>
          </li>
        );
      })}
    </ul>
  );
}
