import { purchasingKicker, purchasingPageTexts } from './purchasingViews';
import styles from './PurchasingPage.module.css';

/** The page when its reference data could not be loaded at all. */
export function PurchasingEmptyState({ error, onRetry }: { error: string | null; onRetry(): void }) {
  return (
    <section className={styles.emptyState} aria-labelledby="purchasing-empty-title">
      <p className="page-kicker">{purchasingKicker}</p>
      <h1 id="purchasing-empty-title">{purchasingPageTexts.emptyTitle}</h1>
      {error ? <p role="alert">{error}</p> : null}
      <button type="button" className="secondary-button" onClick={onRetry}>
        {purchasingPageTexts.retry}
      </button>
    </section>
  );
}
