import { useId, type KeyboardEvent, type RefObject } from 'react';
import { SearchIcon } from '../../../core/theme/icons';
import type { Product } from '../../records/product';
import { formatTransferQuantity } from '../logic/transferFormats';
import { stockAt } from '../logic/transferLines';
import { transferTexts } from '../logic/transferTexts';
import styles from '../Transfers.module.css';

interface TransferProductSearchProps {
  text: string;
  chosen: Product | undefined;
  results: readonly Product[];
  open: boolean;
  highlighted: number;
  originId: string;
  inputRef: RefObject<HTMLInputElement | null>;
  onType(text: string): void;
  onOpen(open: boolean): void;
  onHighlight(index: number): void;
  onEnter(): void;
  onTake(product: Product): void;
}

/** "Buscar producto": a combobox over the catalogue, with the stock of each product at the origin. */
export function TransferProductSearch({ text, chosen, results, open, highlighted, originId, inputRef, onType, onOpen, onHighlight, onEnter, onTake }: TransferProductSearchProps) {
  const listId = useId();
  const optionId = (index: number) => `${listId}-${index}`;

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    switch (event.key) {
      case 'Escape':
        if (open) {
          event.preventDefault();
          onOpen(false);
        }
        return;
      case 'ArrowDown':
      case 'ArrowUp': {
        event.preventDefault();
        onOpen(true);
        if (results.length === 0) return;
        const step = event.key === 'ArrowDown' ? 1 : -1;
        onHighlight(Math.min(results.length - 1, Math.max(0, highlighted + step)));
        return;
      }
      case 'Enter':
        event.preventDefault();
        onEnter();
        return;
    }
  }

  return (
    <div className={styles.search}>
      <label className={styles.field}>
        <span>{transferTexts.search}</span>
        <span className={styles.searchBox}>
          <SearchIcon aria-hidden="true" />
          <input
            ref={inputRef}
            type="text"
            role="combobox"
            autoComplete="off"
            aria-expanded={open}
            aria-controls={listId}
            aria-activedescendant={open && results[highlighted] ? optionId(highlighted) : undefined}
            placeholder={transferTexts.searchPlaceholder}
            value={text}
            onChange={(event) => onType(event.target.value)}
            onFocus={() => !chosen && onOpen(true)}
            onBlur={() => onOpen(false)}
            onKeyDown={onKeyDown}
          />
        </span>
      </label>
      {chosen ? <span className={styles.chosenMark}>{transferTexts.selected}</span> : null}
      {open ? (
        <ul id={listId} role="listbox" aria-label={transferTexts.results} className={styles.results}>
          {results.length === 0 ? (
            <li className={styles.noResults}>{transferTexts.noResults}</li>
          ) : (
            results.map((product, index) => (
              <li
                key={product.id}
                id={optionId(index)}
                role="option"
                aria-selected={index === highlighted}
                className={index === highlighted ? styles.highlighted : undefined}
                // Taken before the field's blur closes the list.
                onMouseDown={(event) => {
                  event.preventDefault();
                  onTake(product);
                }}
              >
                <strong>{product.name}</strong>
                <span>{transferTexts.resultDetail(product.reference ?? '', product.barcode ?? '', formatTransferQuantity(stockAt(product, originId)))}</span>
              </li>
            ))
          )}
        </ul>
      ) : null}
    </div>
  );
}
