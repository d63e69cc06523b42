import type { FormEvent } from 'react';
import { SearchIcon } from '../../core/theme/icons';
import type { Customer } from '../records/customer';
import { AcquirerLookupPanel, type Acquirer } from './AcquirerLookupPanel';
import { CustomerList } from './CustomerList';
import { customerDialogTexts as texts } from './customerDialogTexts';
import type { LegacyCustomers } from './useLegacyCustomers';
import type { AcquirerLookup } from './useAcquirerLookup';
import type { CustomerSearch } from './useCustomerSearch';

export interface CustomerSearchViewProps {
  query: string;
  entries: readonly Customer[];
  legacyTenant: boolean;
  legacy: LegacyCustomers;
  search: CustomerSearch;
  lookup: AcquirerLookup;
  onQueryChange(query: string): void;
  onSubmit(): void;
  onRetryLegacy(): void;
  onChoose(customer: Customer): void;
  onReviewAcquirer(acquirer: Acquirer): void;
  onCreateManually(digits: string): void;
  onCreateNew(): void;
}

/** Finding a customer: the local list, the server search, the acquirer lookup and the way to a new one. */
export function CustomerSearchView(props: CustomerSearchViewProps) {
  const { query, legacy, search } = props;

  function submit(event: FormEvent) {
    event.preventDefault();
    props.onSubmit();
  }

  return (
    <div className="customer-dialog-search">
      <form role="search" className="customer-dialog-search-form" onSubmit={submit}>
        <label htmlFor="customer-dialog-query" className="visually-hidden">
          {texts.searchLabel}
        </label>
        <SearchIcon />
        <input
          id="customer-dialog-query"
          type="search"
          autoComplete="off"
          autoFocus
          placeholder={texts.searchPlaceholder}
          value={query}
          onChange={(event) => props.onQueryChange(event.target.value)}
        />
        <button type="submit" className="secondary-button">
          {texts.searchButton}
        </button>
      </form>
      {legacy.loading ? <p role="status">{texts.legacyLoading}</p> : null}
      {legacy.failed ? (
        <div className="customer-dialog-problem" role="alert">
          <p>{texts.legacyFailed}</p>
          <button type="button" className="secondary-button" onClick={props.onRetryLegacy}>
            {texts.legacyRetry}
          </button>
        </div>
      ) : null}
      {search.running ? <p role="status">{texts.searching}</p> : null}
      {search.error ? (
        <p className="error-message" role="alert">
          {search.error}
        </p>
      ) : null}
      <CustomerList entries={props.entries} legacyTenant={props.legacyTenant} onChoose={props.onChoose} />
      <AcquirerLookupPanel
        query={query}
        lookup={props.lookup}
        onReview={props.onReviewAcquirer}
        onCreateManually={props.onCreateManually}
      />
      <button type="button" className="customer-dialog-create-link" onClick={props.onCreateNew}>
        {texts.createNew}
      </button>
    </div>
  );
}
