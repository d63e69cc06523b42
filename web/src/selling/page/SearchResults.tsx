import { useEffect, useRef } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { invoiceTexts } from '../invoiceTexts';
import { productListPrice } from '../logic/priceChoice';
import type { ProductSearchResult } from '../logic/productSearch';
import type { Product } from '../../inventory';
import styles from './InvoicePage.module.css';

interface SearchResultsProps {
  results: readonly ProductSearchResult[];
  highlightedIndex: number;
  pageListId: string;
  availableText(result: ProductSearchResult): string;
  onSelect(product: Product): void;
}

/** The matches of the search field; one without stock is shown but cannot be chosen. */
export function SearchResults({ results, highlightedIndex, pageListId, availableText, onSelect }: SearchResultsProps) {
  const listRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (highlightedIndex < 0) return;
    const element = listRef.current?.querySelector<HTMLElement>('[data-active]');
    // jsdom, where the unit tests run, has no scrollIntoView; a plain call will do once it has.
    element?.scrollIntoView?.({ block: 'nearest' });
  }, [highlightedIndex]);

  return (
    <div id="invoice-search-results" ref={listRef} className={`invoice-search-results ${styles.results}`}>
      {results.length === 0 ? <p className={styles.noResults}>{invoiceTexts.noResults}</p> : null}
      {results.map((result, position) => {
        const { product } = result;
        return (
          <button
            key={product.id}
            id={`invoice-search-result-${position}`}
            type="button"
            className={styles.result}
            aria-label={invoiceTexts.selectResultAria(product.name)}
            data-active={position === highlightedIndex ? 'true' : undefined}
            disabled={result.disabled}
            // The search field keeps the focus while the pointer chooses.
            onMouseDown={(event) => event.preventDefault()}
            onClick={() => onSelect(product)}
          >
            <span className={styles.resultName}>
              <strong>{product.name}</strong>
              <span>
                {product.reference} · {product.barcode}
              </span>
            </span>
            <span className={styles.resultFigures}>
              <strong>{formatCop(productListPrice(product, pageListId))}</strong>
              <span>{availableText(result)}</span>
            </span>
          </button>
        );
      })}
    </div>
  );
}
