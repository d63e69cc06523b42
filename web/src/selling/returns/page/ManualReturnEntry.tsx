import { useEffect, useRef, type Dispatch, type KeyboardEvent, type RefObject } from 'react';
import { Field, MoneyField } from '../../../core/ui';
import { LineNumberInput } from '../../page/LineNumberInput';
import { searchReturnProducts } from '../logic/returnProductSearch';
import type { ReturnsAction, ReturnsState } from '../logic/returnsState';
import { draftValueKey, shownReturnValue } from '../logic/returnValueText';
import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

function focusAndSelect(target: RefObject<HTMLInputElement | HTMLButtonElement | null>) {
  const element = target.current;
  element?.focus();
  if (element instanceof HTMLInputElement) element.select();
}

/** Whether the key is Enter, which the walk takes over from the form. */
function takesEnter(event: KeyboardEvent): boolean {
  if (event.key !== 'Enter') return false;
  event.preventDefault();
  return true;
}

/** The strip that adds a product by hand: search, quantity, value, "+ Agregar", one Enter per step. */
export function ManualReturnEntry({ state, dispatch }: { state: ReturnsState; dispatch: Dispatch<ReturnsAction> }) {
  const searchRef = useRef<HTMLInputElement>(null);
  const quantityRef = useRef<HTMLInputElement>(null);
  const valueRef = useRef<HTMLInputElement>(null);
  const addRef = useRef<HTMLButtonElement>(null);
  const products = state.inventory?.products ?? [];
  const results = state.selectedProductId ? [] : searchReturnProducts(products, state.searchText);

  // The focus moves once the change it follows is drawn; the strip opens on the search.
  const pendingFocus = useRef<RefObject<HTMLInputElement | null> | null>(searchRef);
  useEffect(() => {
    const target = pendingFocus.current;
    pendingFocus.current = null;
    if (target) focusAndSelect(target);
  });

  function select(productId: string) {
    dispatch({ type: 'productSelected', productId });
    pendingFocus.current = quantityRef;
  }

  function onSearchEnter() {
    if (state.selectedProductId) focusAndSelect(quantityRef);
    else if (results[0]) select(results[0].id);
  }

  function add() {
    dispatch({ type: 'draftAdded' });
    pendingFocus.current = searchRef;
  }

  return (
    <section className={`${styles.card} ${styles.entry}`}>
      <div className={styles.search}>
        <Field label={texts.product}>
          {(control) => (
            <input
              {...control}
              ref={searchRef}
              autoComplete="off"
              placeholder={texts.productPlaceholder}
              value={state.searchText}
              onChange={(event) => dispatch({ type: 'searchTyped', text: event.target.value })}
              onKeyDown={(event) => takesEnter(event) && onSearchEnter()}
            />
          )}
        </Field>
        {results.length > 0 ? (
          <ul className={styles.results}>
            {results.map((product) => (
              <li key={product.id}>
                <button type="button" onClick={() => select(product.id)}>
                  <strong>{product.name}</strong>
                  <span>{product.reference}</span>
                </button>
              </li>
            ))}
          </ul>
        ) : null}
      </div>
      <Field label={texts.quantity} className={styles.numberBox}>
        {(control) => (
          <LineNumberInput
            {...control}
            ref={quantityRef}
            label={texts.quantity}
            min={0.001}
            step={0.001}
            value={state.draftQuantity}
            onValue={(quantity) => dispatch({ type: 'draftQuantityTyped', quantity })}
            onKeyDown={(event) => takesEnter(event) && focusAndSelect(valueRef)}
          />
        )}
      </Field>
      <MoneyField
        label={texts.unitValue}
        inputRef={valueRef}
        value={shownReturnValue(state.pendingValues[draftValueKey], state.draftValueCop)}
        onChange={(text) => dispatch({ type: 'draftValueTyped', text })}
        onKeyDown={(event) => takesEnter(event) && focusAndSelect(addRef)}
      />
      <button ref={addRef} type="button" className="primary-button" onClick={add}>
        {texts.add}
      </button>
    </section>
  );
}
