import type { AcquirerLookupResult } from './customerRequests';
import { acquirerLookupTexts as texts } from './customerDialogTexts';
import { acquirerDigits, minimumLookupDigits } from './customerList';
import type { AcquirerLookup } from './useAcquirerLookup';

export type Acquirer = NonNullable<AcquirerLookupResult['acquirer']>;

export interface AcquirerLookupPanelProps {
  /** What the operator typed in the dialog's search field; only its digits are looked up. */
  query: string;
  lookup: AcquirerLookup;
  onReview(acquirer: Acquirer): void;
  /** Opens the form with the typed digits as the document. */
  onCreateManually(digits: string): void;
}

function environmentTag(result: AcquirerLookupResult | null): string {
  if (result?.environment === 'staging_simulation') return texts.stagingTag;
  if (result?.environment === 'dian') return texts.officialTag;
  return texts.secureTag;
}

/** Looks the typed identification number up at the tax authority; the server tells its kind. */
export function AcquirerLookupPanel({ query, lookup, onReview, onCreateManually }: AcquirerLookupPanelProps) {
  const digits = acquirerDigits(query);
  const { result } = lookup;
  const acquirer = result?.status === 'found' ? result.acquirer : undefined;
  return (
    <section className="customer-acquirer-simulation" aria-label={texts.heading}>
      <header className="customer-acquirer-header">
        <h3>{texts.heading}</h3>
        <span className="customer-acquirer-tag">{environmentTag(result)}</span>
      </header>
      <p className="customer-acquirer-hint">{texts.hint}</p>
      <button
        type="button"
        className="secondary-button"
        disabled={lookup.running || digits.length < minimumLookupDigits}
        onClick={() => lookup.lookup(query)}
      >
        {lookup.running ? texts.running : texts.button}
      </button>
      {lookup.message ? (
        <p className="error-message" role="alert">
          {lookup.message}
        </p>
      ) : null}
      {acquirer ? (
        <div className="customer-acquirer-result" data-state="found" role="status">
          <strong>{texts.found}</strong>
          <span className="customer-acquirer-name">{acquirer.name}</span>
          <span>{`${acquirer.documentNumber} · ${acquirer.email}`}</span>
          {result?.notice ? <small>{result.notice}</small> : null}
          <button type="button" className="secondary-button" onClick={() => onReview(acquirer)}>
            {texts.review}
          </button>
        </div>
      ) : null}
      {result?.status === 'not_found' ? (
        <div className="customer-acquirer-result" data-state="empty" role="status">
          <strong>{texts.notFound}</strong>
          <span>{texts.notFoundLead}</span>
          <small>{texts.notFoundHint}</small>
          <button type="button" className="secondary-button" onClick={() => onCreateManually(digits)}>
            {texts.createManually}
          </button>
        </div>
      ) : null}
    </section>
  );
}
