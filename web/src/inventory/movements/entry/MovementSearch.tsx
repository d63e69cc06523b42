import type { KeyboardEvent, RefObject } from 'react';
import { InfoIcon, SearchIcon } from '../../../core/theme/icons';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import type { Product } from '../../records/product';
import { formatQuantity } from '../logic/movementFormats';
import type { MovementSearchResult } from '../logic/movementSearch';
import { movementTexts } from '../logic/movementTexts';
import styles from './MovementEntry.module.css';

interface MovementSearchProps {
  kind: InventoryMovementKind;
  text: string;
  selected: Product | undefined;
  /** Shown only with 2 or more characters and nothing selected. */
  results: readonly MovementSearchResult[] | null;
  disabled: boolean;
  canAdd: boolean;
  inputRef: RefObject<HTMLInputElement | null>;
  onType(text: string): void;
  onChoose(product: Product): void;
  onEnter(): void;
  onAdd(): void;
}

/** Step 1 of the form: the search box with its results and the "+ Agregar" button. */
export function MovementSearch({ kind, text, selected, results, disabled, canAdd, inputRef, onType, onChoose, onEnter, onAdd }: MovementSearchProps) {
  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    onEnter();
  }

  return (
    <section className={styles.card} aria-labelledby="movement-search-heading">
      <h2 id="movement-search-heading" className={styles.stepHeading}>
        <span className={styles.stepMark} aria-hidden="true">
          {movementTexts.searchStep}
        </span>
        {movementTexts.searchHeading}
      </h2>
      <div className={styles.searchRow}>
        <label className={styles.searchLabel}>
          <span className="visually-hidden">{movementTexts.searchLabel}</span>
          <span className={styles.searchBox}>
            <SearchIcon aria-hidden="true" className={styles.searchIcon} />
            <input
              ref={inputRef}
              type="text"
              autoComplete="off"
              placeholder={movementTexts.searchPlaceholder}
              value={text}
              disabled={disabled}
              onChange={(event) => onType(event.target.value)}
              onKeyDown={onKeyDown}
            />
          </span>
        </label>
        {selected ? <span className={styles.selectedMark}>{movementTexts.selected}</span> : null}
        <button
          type="button"
          className="primary-button"
          aria-label={selected && canAdd ? movementTexts.addName(selected.name) : movementTexts.addNothing}
          disabled={!canAdd}
          onClick={onAdd}
        >
          {movementTexts.addButton}
        </button>
      </div>
      {results ? (
        results.length === 0 ? (
          <p className={styles.noResults}>{movementTexts.noResults}</p>
        ) : (
          <ul className={styles.results}>
            {results.map(({ product, stock, usable }) => (
              <li key={product.id}>
                <button type="button" aria-label={movementTexts.chooseName(product.name)} disabled={!usable} onClick={() => onChoose(product)}>
                  <strong>{product.name}</strong>
                  <span>{movementTexts.resultCodes(product.reference, product.barcode)}</span>
                  <span>{movementTexts.resultStock(formatQuantity(stock))}</span>
                </button>
              </li>
            ))}
          </ul>
        )
      ) : null}
      <p className={styles.help}>
        <InfoIcon className={styles.helpIcon} />
        {movementTexts.searchHelp(kind)}
      </p>
    </section>
  );
}
