import { useEffect, useMemo, useRef, useState, type Dispatch, type KeyboardEvent, type RefObject } from 'react';
import { formatCop, copFormatter } from '../../core/money/copFormat';
import { formatQuantity } from '../../core/numbers/decimalText';
import { SearchIcon } from '../../core/theme/icons';
import { Field } from '../../core/ui/Field';
import { invoiceTexts } from '../invoiceTexts';
import { availableStockReader } from '../logic/availableStock';
import {
  canAddDraft,
  chooseDraftList,
  clearSearchHighlight,
  draftAddition,
  draftPreviewTotal,
  draftVolumeRule,
  emptyProductDraft,
  exactMatchAddition,
  isDraftQuantityAcceptable,
  moveSearchHighlight,
  searchEnterAction,
  selectDraftProduct,
  typeDraftDiscount,
  typeDraftPrice,
  typeDraftQuantity,
  typeSearchText,
  typedPriceToApply,
  type DraftSettings,
} from '../logic/productDraft';
import { buildProductSearchIndex, findExactProductMatch, productSearchMinimumLength, productSearchQuery, searchProducts } from '../logic/productSearch';
import { addProductToCart, type ProductAddition } from '../logic/saleCart';
import type { Product } from '../../inventory';
import { SearchResults } from './SearchResults';
import type { SaleAction, SaleState } from './saleState';
import styles from './InvoicePage.module.css';

/** Enter moves to the next field of the draft line and selects its text. */
function focusAndSelect(target: RefObject<HTMLInputElement | HTMLSelectElement | HTMLButtonElement | null>) {
  const element = target.current;
  if (!element) return;
  element.focus();
  if (element instanceof HTMLInputElement) element.select();
}

function onEnter(next: () => void) {
  return (event: KeyboardEvent) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    next();
  };
}

/** The search field, its results and the draft line that goes into the cart with "+ Agregar". */
export function ProductEntry({ state, dispatch }: { state: SaleState; dispatch: Dispatch<SaleAction> }) {
  const commercial = state.commercial!;
  const inventory = state.inventory!;
  const pageListId = state.priceListId;
  const [draft, setDraft] = useState(() => emptyProductDraft(pageListId));
  const searchRef = useRef<HTMLInputElement>(null);
  const listRef = useRef<HTMLSelectElement>(null);
  const quantityRef = useRef<HTMLInputElement>(null);
  const priceRef = useRef<HTMLInputElement>(null);
  const discountRef = useRef<HTMLInputElement>(null);
  const addRef = useRef<HTMLButtonElement>(null);

  const settings: DraftSettings = { invoicePriceRules: commercial.invoicePriceRules, priceLists: inventory.priceLists, pageListId };
  const index = useMemo(() => buildProductSearchIndex(inventory.products), [inventory.products]);
  const availableOf = availableStockReader(state.locationId, state.lines);
  const product = draft.selectedProductId ? inventory.products.find((candidate) => candidate.id === draft.selectedProductId) : undefined;
  const available = product ? availableOf(product) : 0;
  const showResults = productSearchQuery(draft.searchText).length >= productSearchMinimumLength && !draft.selectedProductId;
  const results = showResults ? searchProducts(index, draft.searchText, availableOf) : [];
  const locationName = inventory.locations.find((location) => location.id === state.locationId)?.name ?? '';

  // A new bodega or list starts the draft over, as a finished addition does.
  const [draftFor, setDraftFor] = useState({ locationId: state.locationId, pageListId });
  if (draftFor.locationId !== state.locationId || draftFor.pageListId !== pageListId) {
    setDraftFor({ locationId: state.locationId, pageListId });
    setDraft(emptyProductDraft(pageListId));
  }

  // Focus moves once the change it follows has been drawn (the add button is disabled by then).
  const pendingFocus = useRef<RefObject<HTMLElement | null> | null>(searchRef);
  useEffect(() => {
    const target = pendingFocus.current;
    pendingFocus.current = null;
    target?.current?.focus();
  });

  function add(addition: ProductAddition) {
    const change = addProductToCart(state.lines, addition, {
      ...settings,
      locationId: state.locationId,
      repeatedProductLineBehavior: commercial.repeatedProductLineBehavior,
    });
    if (!change.ok) {
      dispatch({ type: 'message', message: change.message });
      return;
    }
    dispatch({ type: 'linesAdded', lines: change.lines });
    setDraft(emptyProductDraft(pageListId));
    pendingFocus.current = searchRef;
  }

  function select(chosen: Product) {
    setDraft(selectDraftProduct(draft, chosen, settings));
    dispatch({ type: 'message', message: '' });
    pendingFocus.current = listRef;
  }

  function onSearchKey(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      setDraft(moveSearchHighlight(draft, results, event.key === 'ArrowDown' ? 'down' : 'up'));
    } else if (event.key === 'Escape') {
      setDraft(clearSearchHighlight(draft));
    } else if (event.key === 'Enter') {
      event.preventDefault();
      const action = searchEnterAction(draft, findExactProductMatch(index, draft.searchText), results);
      if (action.kind === 'add-exact-match') add(exactMatchAddition(action.product, pageListId));
      else if (action.kind === 'focus-draft-list') listRef.current?.focus();
      else if (action.kind === 'select') select(action.product);
    }
  }

  const rule = product ? draftVolumeRule(draft, product, settings) : undefined;
  const ruleTarget = rule ? (inventory.priceLists.find((list) => list.id === rule.targetPriceListId)?.name ?? invoiceTexts.configuredList) : '';
  const priceToApply = typedPriceToApply(draft);
  const quantityProblem = product && !isDraftQuantityAcceptable(draft.quantity, available) ? invoiceTexts.draftQuantityProblem : null;
  const addable = canAddDraft(draft, product, available);
  const activeId = draft.highlightedIndex >= 0 ? `invoice-search-result-${draft.highlightedIndex}` : undefined;

  return (
    <section className={`invoice-product-search ${styles.productEntry}`} aria-labelledby="invoice-entry-heading">
      <h2 id="invoice-entry-heading" className={styles.entryHeading}>
        <span className={styles.stepBadge} aria-hidden="true">
          {invoiceTexts.entryStep}
        </span>
        {invoiceTexts.entryHeading}
      </h2>
      <div className={styles.entryGrid}>
        <div className={styles.searchField}>
          <Field label={invoiceTexts.productLabel}>
            {(control) => (
              <span className={styles.searchBox}>
                <SearchIcon aria-hidden="true" className={styles.searchIcon} />
                <input
                  {...control}
                  ref={searchRef}
                  role="combobox"
                  aria-expanded={showResults}
                  aria-controls="invoice-search-results"
                  aria-activedescendant={activeId}
                  aria-autocomplete="list"
                  autoComplete="off"
                  placeholder={invoiceTexts.productPlaceholder}
                  value={draft.searchText}
                  onChange={(event) => setDraft(typeSearchText(draft, event.target.value))}
                  onKeyDown={onSearchKey}
                />
              </span>
            )}
          </Field>
          {product ? <span className={styles.selectedTag}>{invoiceTexts.selected}</span> : null}
        </div>
        <Field label={invoiceTexts.priceListLabel} hint={rule ? invoiceTexts.ruleNotice(rule.minimumQuantity, ruleTarget) : undefined}>
          {(control) => (
            <select
              {...control}
              ref={listRef}
              aria-label={invoiceTexts.priceListAria}
              value={draft.draftPriceListId || pageListId}
              onChange={(event) => setDraft(chooseDraftList(draft, event.target.value, product, settings))}
              onKeyDown={onEnter(() => product && focusAndSelect(quantityRef))}
            >
              {inventory.priceLists.map((list) => (
                <option key={list.id} value={list.id}>
                  {list.name}
                </option>
              ))}
            </select>
          )}
        </Field>
        <Field label={invoiceTexts.quantityLabel} error={quantityProblem}>
          {(control) => (
            <input
              {...control}
              ref={quantityRef}
              type="number"
              min={0.001}
              step={0.001}
              max={available}
              value={Number.isNaN(draft.quantity) ? '' : draft.quantity}
              onChange={(event) => setDraft(typeDraftQuantity(draft, event.target.value === '' ? Number.NaN : Number(event.target.value), product, settings))}
              onKeyDown={onEnter(() => product && focusAndSelect(priceRef))}
            />
          )}
        </Field>
        <Field
          label={invoiceTexts.unitPriceLabel}
          error={draft.priceError || null}
          hint={priceToApply !== undefined ? invoiceTexts.priceToApply(copFormatter.format(priceToApply)) : undefined}
        >
          {(control) => (
            <span className={styles.moneyBox}>
              <span aria-hidden="true">$</span>
              <input
                {...control}
                ref={priceRef}
                type="text"
                inputMode="decimal"
                autoComplete="off"
                value={draft.priceText ?? copFormatter.format(draft.unitPriceCop)}
                onChange={(event) => {
                  const change = typeDraftPrice(draft, event.target.value);
                  setDraft(change.draft);
                  if (change.message !== undefined) dispatch({ type: 'message', message: change.message });
                }}
                onKeyDown={onEnter(() => product && focusAndSelect(discountRef))}
              />
            </span>
          )}
        </Field>
        <Field label={invoiceTexts.discountLabel}>
          {(control) => (
            <span className={styles.moneyBox}>
              <input
                {...control}
                ref={discountRef}
                type="number"
                min={0}
                max={100}
                step={0.01}
                value={draft.discountPercent}
                onChange={(event) => setDraft(typeDraftDiscount(draft, Number(event.target.value)))}
                onKeyDown={onEnter(() => product && addRef.current?.focus())}
              />
              <span aria-hidden="true">%</span>
            </span>
          )}
        </Field>
        <div className={styles.preview}>
          <span className={styles.boxLabel}>{invoiceTexts.previewLabel}</span>
          <strong>{formatCop(draftPreviewTotal(draft, product))}</strong>
        </div>
        <button
          ref={addRef}
          type="button"
          className={`primary-button ${styles.addButton}`}
          aria-label={product ? invoiceTexts.addAria(product.name) : invoiceTexts.addNothingAria}
          disabled={!addable}
          onClick={() => product && add(draftAddition(draft, product, pageListId))}
        >
          {invoiceTexts.addButton}
        </button>
      </div>
      <p className={styles.entryHint}>{invoiceTexts.entryHint}</p>
      {showResults ? (
        <SearchResults
          results={results}
          highlightedIndex={draft.highlightedIndex}
          pageListId={pageListId}
          availableText={(result) => invoiceTexts.availableAt(formatQuantity(result.available), locationName)}
          onSelect={select}
        />
      ) : null}
    </section>
  );
}
