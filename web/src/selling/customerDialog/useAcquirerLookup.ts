import { useRef, useState } from 'react';
import { acquirerLookupTexts as texts } from './customerDialogTexts';
import { acquirerDigits, minimumLookupDigits } from './customerList';
import { lookupAcquirer } from './customerApi';
import type { AcquirerLookupResult } from './customerRequests';

interface LookupState {
  running: boolean;
  result: AcquirerLookupResult | null;
  message: string | null;
}

export interface AcquirerLookup extends LookupState {
  lookup(query: string): void;
  /** Clears the outcome; an answer still to come is then ignored. */
  reset(): void;
}

const idle: LookupState = { running: false, result: null, message: null };

function messageOf(error: unknown): string {
  return error instanceof Error && error.message ? error.message : texts.failed;
}

/** The acquirer lookup of the dialog; only the latest lookup's answer is shown. */
export function useAcquirerLookup(tenantId: string): AcquirerLookup {
  const [state, setState] = useState<LookupState>(idle);
  const latest = useRef(0);

  function lookup(query: string) {
    const digits = acquirerDigits(query);
    if (digits.length < minimumLookupDigits) {
      setState({ ...idle, message: texts.tooFewDigits });
      return;
    }
    const sequence = ++latest.current;
    setState({ running: true, result: null, message: null });
    lookupAcquirer({ identificationNumber: digits }, tenantId).then(
      (result) => {
        if (sequence === latest.current) setState({ running: false, result, message: null });
      },
      (error: unknown) => {
        if (sequence === latest.current) setState({ running: false, result: null, message: messageOf(error) });
      },
    );
  }

  function reset() {
    latest.current += 1;
    setState(idle);
  }

  return { ...state, lookup, reset };
}
