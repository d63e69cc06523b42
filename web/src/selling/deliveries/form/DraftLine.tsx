import { useId, useRef, type KeyboardEvent } from 'react';
import { Field } from '../../../core/ui';
import type { PriceList, Product } from '../../../inventory';
import { warehouseStock } from '../logic/orderProductSearch';
import { enterPressed, focusAndSelect, numberOf, shownNumber } from './numberInput';
import { orderFormTexts as texts } from './orderFormTexts';
import type { OrderFormModel } from './useOrderForm';
import styles from './OrderForm.module.css';

/** The line being entered: search, list, quantity, price and discount, walked with Enter. */
export function DraftLine({ model, priceLists }: { model: OrderFormModel; priceLists: readonly PriceList[] }) {
  const id = useId();
  const searchRef = useRef<HTMLInputElement>(null);
  const quantityRef = useRef<HTMLInputElement>(null);
  const unitPriceRef = useRef<HTMLInputElement>(null);
  const discountRef = useRef<HTMLInputElement>(null);
  const { form, product, results, available, canAdd } = model;
  const { draft } = form;
  const listOpen = results.length > 0;
  const noProduct = product === undefined;
  const optionId = (index: number) => `${id}-option-${index}`;

  function choose(found: Product) {
    model.chooseProduct(found);
    requestAnimationFrame(() => quantityRef.current?.focus());
  }

  function add() {
    if (model.addDraft()) requestAnimationFrame(() => searchRef.current?.focus());
  }

  function onSearchKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      model.moveActiveResult(event.key);
      return;
    }
    const found = event.key === 'Enter' ? model.enterResult() : undefined;
    if (!found) return;
    event.preventDefault();
    choose(found);
  }

  return (
    <div className={styles.draftLine}>
      <Field label={texts.product} className={styles.searchField}>
        {(control) => (
          <div className={styles.search}>
            <input
              {...control}
              ref={searchRef}
              role="combobox"
              autoComplete="off"
              aria-autocomplete="list"
              aria-expanded={listOpen}
              aria-controls={`${id}-results`}
              aria-activedescendant={listOpen && draft.activeResult >= 0 ? optionId(draft.activeResult) : undefined}
              placeholder={texts.productPlaceholder}
              value={draft.search}
              onChange={(event) => model.typeSearch(event.target.value)}
              onKeyDown={onSearchKeyDown}
            />
            {listOpen ? (
              <ul id={`${id}-results`} role="listbox" aria-label={texts.results} className={styles.results}>
                {results.map((found, index) => (
                  <li
                    key={found.id}
                    id={optionId(index)}
                    role="option"
                    aria-selected={index === draft.activeResult}
                    className={index === draft.activeResult ? styles.activeResult : undefined}
                    onMouseDown={(event) => event.preventDefault()}
                    onClick={() => choose(found)}
                  >
                    <strong>{found.name}</strong>
                    <span>{`${found.reference || found.barcode} · ${warehouseStock(found, form.locationId)} ${texts.available}`}</span>
                  </li>
                ))}
              </ul>
            ) : null}
          </div>
        )}
      </Field>
      <Field label={texts.priceList}>
        {(control) => (
          <select {...control} disabled={noProduct} value={form.priceListId} onChange={(event) => model.setPriceList(event.target.value)}>
            {priceLists.map((list) => (
              <option key={list.id} value={list.id}>
                {list.name}
              </option>
            ))}
          </select>
        )}
      </Field>
      <Field label={texts.quantity}>
        {(control) => (
          <input
            {...control}
            ref={quantityRef}
            type="number"
            min={1}
            step={1}
            max={available > 0 ? available : 1}
            disabled={noProduct}
            value={shownNumber(draft.quantity)}
            onChange={(event) => model.setQuantity(numberOf(event.target))}
            onKeyDown={(event) => enterPressed(event) && focusAndSelect(unitPriceRef.current)}
          />
        )}
      </Field>
      <Field label={texts.unitPrice}>
        {(control) => (
          <input
            {...control}
            ref={unitPriceRef}
            type="number"
            min={0}
            step={1}
            disabled={noProduct}
            value={shownNumber(draft.unitPriceCop)}
            onChange={(event) => model.setUnitPrice(numberOf(event.target))}
            onKeyDown={(event) => enterPressed(event) && focusAndSelect(discountRef.current)}
          />
        )}
      </Field>
      <Field label={texts.discount}>
        {(control) => (
          <input
            {...control}
            ref={discountRef}
            type="number"
            min={0}
            max={100}
            step={0.01}
            disabled={noProduct}
            value={shownNumber(draft.discountPercent)}
            onChange={(event) => model.setDiscount(numberOf(event.target))}
            onKeyDown={(event) => enterPressed(event) && add()}
          />
        )}
      </Field>
      <button type="button" className={`secondary-button ${styles.addButton}`} disabled={!canAdd} onClick={add}>
        {texts.add}
      </button>
    </div>
  );
}
