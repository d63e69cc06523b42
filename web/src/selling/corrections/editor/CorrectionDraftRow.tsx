// The draft line of a correction: find a product (typed or scanned), set its list, quantity, price
// and discount, and add it with "+ Agregar". Enter walks the fields in that order.
import { useEffect, useMemo, useRef, type Dispatch, type KeyboardEvent, type RefObject } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { SearchIcon } from '../../../core/theme/icons';
import { Field } from '../../../core/ui/Field';
import type { Product } from '../../../inventory';
import { productListPrice } from '../../logic/priceChoice';
import { correctionLineNet } from '../logic/correctionArithmetic';
import { effectiveCorrectionList, limitPercent, wholePesos, type CorrectionPriceSettings } from '../logic/correctionLines';
import {
  buildCorrectionSearchIndex,
  correctionSearchMinimumLength,
  foldForSearch,
  searchCorrectionProducts,
} from '../logic/correctionSearch';
import type { DraftLineState, CorrectionEditorAction } from './correctionEditorState';
import { correctionTexts } from '../logic/correctionTexts';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import invoiceStyles from '../../page/InvoicePage.module.css';
import styles from './CorrectionEditor.module.css';

interface CorrectionDraftRowProps {
  draft: DraftLineState;
  dispatch: Dispatch<CorrectionEditorAction>;
  settings: CorrectionPriceSettings;
  disabled: boolean;
  /** Grows with every line added: the focus then goes back to the search. */
  additions: number;
}

/** The field handles its own Enter: the editor's walk must not see it. */
function ownEnter(event: KeyboardEvent, next: () => void) {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  event.stopPropagation();
  next();
}

function resultCodes(product: Product): string {
  return [product.name, product.reference, product.barcode].filter(Boolean).join(' · ');
}

/** The result Enter means: the chosen product, one whose own text is the query, else the active one. */
function enterChoice(draft: DraftLineState, chosen: Product | undefined, results: readonly Product[]): Product | undefined {
  if (chosen) return chosen;
  const query = foldForSearch(draft.searchText);
  const exact = results.find((product) => [product.name, product.reference, product.barcode].some((text) => text && foldForSearch(text) === query));
  return exact ?? results[draft.activeIndex];
}

export function CorrectionDraftRow({ draft, dispatch, settings, disabled, additions }: CorrectionDraftRowProps) {
  const searchRef = useRef<HTMLInputElement>(null);
  const quantityRef = useRef<HTMLInputElement>(null);
  const priceRef = useRef<HTMLInputElement>(null);
  const discountRef = useRef<HTMLInputElement>(null);
  const addRef = useRef<HTMLButtonElement>(null);
  const resultsRef = useRef<HTMLDivElement>(null);
  // Folding is the costly part of the search: once per catalogue, never per keystroke.
  const index = useMemo(() => buildCorrectionSearchIndex(settings.products), [settings.products]);
  const chosen = draft.productId === null ? undefined : settings.products.find((product) => product.id === draft.productId);
  const showResults = draft.searchText.trim().length >= correctionSearchMinimumLength && !chosen;
  const results = useMemo(() => (showResults ? searchCorrectionProducts(index, draft.searchText) : []), [showResults, index, draft.searchText]);

  // The editor opens on the search, and every line added brings the focus back to it.
  useEffect(() => {
    searchRef.current?.focus();
  }, [additions]);

  // A chosen product's fields are enabled only once drawn: the focus moves to them after that.
  const pendingFocus = useRef<RefObject<HTMLInputElement | null> | null>(null);
  useEffect(() => {
    const element = pendingFocus.current?.current;
    pendingFocus.current = null;
    element?.focus();
    element?.select();
  });

  useEffect(() => {
    // jsdom, where the unit tests run, has no scrollIntoView; a plain call will do once it has.
    resultsRef.current?.querySelector<HTMLElement>('[data-active]')?.scrollIntoView?.({ block: 'nearest' });
  }, [draft.activeIndex, draft.searchText, draft.productId]);

  function choose(product: Product) {
    dispatch({ type: 'productChosen', product, settings });
    pendingFocus.current = quantityRef;
  }

  function onSearchKey(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'Escape' && !chosen) {
      event.stopPropagation();
      dispatch({ type: 'searchCleared' });
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      dispatch({ type: 'activeMoved', delta: event.key === 'ArrowDown' ? 1 : -1, resultCount: results.length });
    } else {
      ownEnter(event, () => {
        const product = enterChoice(draft, chosen, results);
        if (product) choose(product);
        else dispatch({ type: 'messageShown', message: correctionTexts.chooseProduct });
      });
    }
  }

  const quantity = Number(draft.quantityText);
  const pick = chosen ? effectiveCorrectionList(chosen, draft.ruleSourceListId, quantity, settings) : undefined;
  const rule = pick?.rule && pick.priceListId === draft.effectiveListId ? pick.rule : undefined;
  const draftTotal = chosen && Number.isFinite(quantity) ? correctionLineNet({ quantity, unitPriceCop: draft.unitPriceCop, discountPercent: draft.discountPercent }) : 0;
  const fieldsDisabled = disabled || !chosen;

  return (
    <section className={`invoice-product-search ${styles.draft}`} aria-labelledby="correction-draft-heading">
      <h2 id="correction-draft-heading" className={invoiceStyles.entryHeading}>
        <span className={invoiceStyles.stepBadge} aria-hidden="true">
          {texts.draftStep}
        </span>
        {texts.draftHeading}
      </h2>
      <div className={styles.draftGrid}>
        <Field
          label={texts.productCaption}
          trailing={chosen ? <span className={`${invoiceStyles.selectedTag} ${styles.selectedMark}`}>{texts.selected}</span> : null}
        >
          {(control) => (
            <span className={invoiceStyles.searchBox}>
              <SearchIcon aria-hidden="true" className={invoiceStyles.searchIcon} />
              <span className="visually-hidden">{texts.searchHiddenLabel}</span>
              <input
                {...control}
                ref={searchRef}
                aria-label={texts.searchAria}
                placeholder={texts.searchPlaceholder}
                autoComplete="off"
                disabled={disabled}
                value={draft.searchText}
                onChange={(event) => dispatch({ type: 'searchTyped', text: event.target.value })}
                onKeyDown={onSearchKey}
              />
            </span>
          )}
        </Field>
        <Field label={texts.priceListLabel}>
          {(control) => (
            <select
              {...control}
              aria-label={texts.priceListAria}
              disabled={fieldsDisabled}
              value={draft.effectiveListId}
              onChange={(event) => dispatch({ type: 'draftListChosen', listId: event.target.value, settings })}
            >
              {settings.priceLists.map((list) => (
                <option key={list.id} value={list.id}>
                  {list.name}
                </option>
              ))}
            </select>
          )}
        </Field>
        <Field label={texts.quantityLabel}>
          {(control) => (
            <input
              {...control}
              ref={quantityRef}
              aria-label={texts.quantityAria}
              type="number"
              min={0.001}
              step={0.001}
              disabled={fieldsDisabled}
              value={draft.quantityText}
              onChange={(event) => dispatch({ type: 'draftQuantityTyped', text: event.target.value, settings })}
              onKeyDown={(event) =>
                ownEnter(event, () => {
                  priceRef.current?.focus();
                  priceRef.current?.select();
                })
              }
            />
          )}
        </Field>
        <Field label={texts.unitPriceLabel}>
          {(control) => (
            <span className={invoiceStyles.moneyBox}>
              <span aria-hidden="true">$</span>
              <input
                {...control}
                ref={priceRef}
                aria-label={texts.unitPriceAria}
                type="number"
                min={0}
                disabled={fieldsDisabled}
                value={draft.unitPriceCop}
                onChange={(event) => dispatch({ type: 'draftPriceTyped', unitPriceCop: wholePesos(Number(event.target.value)) })}
                onKeyDown={(event) => ownEnter(event, () => discountRef.current?.focus())}
              />
            </span>
          )}
        </Field>
        <Field label={texts.discountLabel}>
          {(control) => (
            <span className={invoiceStyles.moneyBox}>
              <input
                {...control}
                ref={discountRef}
                aria-label={texts.discountAria}
                type="number"
                min={0}
                max={100}
                step={0.01}
                disabled={fieldsDisabled}
                value={draft.discountPercent}
                onChange={(event) => dispatch({ type: 'draftDiscountTyped', discountPercent: limitPercent(Number(event.target.value)) })}
                onKeyDown={(event) => ownEnter(event, () => addRef.current?.focus())}
              />
              <span aria-hidden="true">%</span>
            </span>
          )}
        </Field>
        <div className={invoiceStyles.preview}>
          <span className={invoiceStyles.boxLabel}>{texts.totalLabel}</span>
          <strong>{formatCop(draftTotal)}</strong>
        </div>
        <button
          ref={addRef}
          type="button"
          className={`primary-button ${invoiceStyles.addButton}`}
          disabled={disabled}
          onClick={() => dispatch({ type: 'draftAdded', settings })}
        >
          {texts.addButton}
        </button>
      </div>
      {rule ? <p role="status">{texts.ruleNotice(rule.minimumQuantity)}</p> : null}
      {showResults ? (
        <div ref={resultsRef} className={`invoice-search-results ${invoiceStyles.results}`}>
          {results.length === 0 ? <p className={invoiceStyles.noResults}>{texts.noResults}</p> : null}
          {results.map((product, position) => (
            <button
              key={product.id}
              type="button"
              className={invoiceStyles.result}
              aria-label={texts.chooseResult(product.name)}
              data-active={position === draft.activeIndex || undefined}
              disabled={disabled}
              onClick={() => choose(product)}
            >
              <span className={invoiceStyles.resultName}>{resultCodes(product)}</span>
              <strong>{formatCop(productListPrice(product, draft.effectiveListId))}</strong>
            </button>
          ))}
        </div>
      ) : null}
    </section>
  );
}
