import { useRef, useState } from 'react';
import { ApiNetworkError } from '../../core/api/apiErrors';
import type { Customer } from '../records/customer';
import { searchCustomers } from './customerApi';
import { customerDialogTexts as texts } from './customerDialogTexts';
import { minimumServerSearchLength } from './customerList';

interface SearchState {
  running: boolean;
  results: Customer[] | null;
  error: string | null;
}

export interface CustomerSearch extends SearchState {
  submit(query: string): void;
  /** Drops the results and any answer still to come: the operator is typing another query. */
  forget(): void;
}

// Offline the client's own sentence says why; the loaded customers stay listed either way.
function searchFailure(error: unknown): string {
  return error instanceof ApiNetworkError ? error.message : texts.searchFailed;
}

/** The server search of the dialog; only the answer to the latest submitted query is shown. */
export function useCustomerSearch(tenantId: string): CustomerSearch {
  const [state, setState] = useState<SearchState>({ running: false, results: null, error: null });
  const latest = useRef(0);

  function submit(query: string) {
    const sequence = ++latest.current;
    const asks = query.length >= minimumServerSearchLength;
    setState({ running: asks, results: null, error: null });
    if (!asks) return;
    searchCustomers(query, tenantId).then(
      (results) => {
        if (sequence === latest.current) setState({ running: false, results, error: null });
      },
      (error: unknown) => {
        if (sequence === latest.current) setState({ running: false, results: null, error: searchFailure(error) });
      },
    );
  }

  function forget() {
    latest.current += 1;
    setState((previous) => ({ ...previous, running: false, results: null }));
  }

  return { ...state, submit, forget };
}
