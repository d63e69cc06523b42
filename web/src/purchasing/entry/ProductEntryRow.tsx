// The product row of the purchase form: the search, then quantity, cost, VAT and "+ Agregar",
// walked with Enter in that order.
import { useMemo, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { buildPurchaseProductIndex, moveHighlight, productForEnter, searchPurchaseProducts } from '../logic/productSearch';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchasingProduct } from '../records/purchasingBootstrap';
import { entryTexts } from './entryTexts';
import { LastCostBox } from './LastCostBox';
import { isEnteredLineValid, type EnteredLine } from './purchaseLines';
import styles from './PurchaseEntry.module.css';

const startingTaxRate = 19;

interface ProductEntryRowProps {
  products: readonly PurchasingProduct[];
  /** "Producto", which the form focuses again once a receipt closes. */
  productRef: RefObject<HTMLInputElement | null>;
  onAdd(product: PurchasingProduct, entered: EnteredLine): void;
}

/** Enter moves to `next` instead of doing what the control would do. */
function onEnter(event: KeyboardEvent, next: () => void) {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  next();
}

export function ProductEntryRow({ products, productRef, onAdd }: ProductEntryRowProps) {
  const [query, setQuery] = useState('');
  const [selected, setSelected] = useState<PurchasingProduct | null>(null);
  const [highlighted, setHighlighted] = useState(0);
  const [quantityText, setQuantityText] = useState('1');
  const [costText, setCostText] = useState('0');
  const [taxApplies, setTaxApplies] = useState(false);
  const [taxRateText, setTaxRateText] = useState(String(startingTaxRate));
  const quantityRef = useRef<HTMLInputElement>(null);
  const costRef = useRef<HTMLInputElement>(null);
  const taxRef = useRef<HTMLInputElement>(null);
  const addRef = useRef<HTMLButtonElement>(null);

  const index = useMemo(() => buildPurchaseProductIndex(products), [products]);
  const matches = useMemo(() => searchPurchaseProducts(index, query), [index, query]);
  const showMatches = query.trim() !== '' && !selected;
  const entered: EnteredLine = { quantity: Number(quantityText), unitCostBeforeTaxCop: Number(costText), taxApplies, taxRate: Number(taxRateText) };
  const valid = isEnteredLineValid(entered);

  function select(product: PurchasingProduct) {
    setSelected(product);
    setQuery(product.name);
    setCostText(String(product.costPriceCop));
    setTaxRateText(String(startingTaxRate));
    // The quantity field is focused once the row shows the selection.
    requestAnimationFrame(() => quantityRef.current?.focus());
  }

  function onProductKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if ((event.key === 'ArrowDown' || event.key === 'ArrowUp') && matches.length > 0 && !selected) {
      event.preventDefault();
      setHighlighted((current) => moveHighlight(current, matches.length, event.key === 'ArrowDown' ? 1 : -1));
      return;
    }
    if (event.key !== 'Enter') return;
    event.preventDefault();
    if (selected) {
      quantityRef.current?.focus();
      return;
    }
    const product = productForEnter(index, query, matches, highlighted);
    if (product) select(product);
  }

  function add() {
    if (!selected || !valid) return;
    onAdd(selected, entered);
    setQuery('');
    setSelected(null);
    setHighlighted(0);
    setQuantityText('1');
    setCostText('0');
    setTaxApplies(false);
    productRef.current?.focus();
  }

  return (
    <fieldset className={styles.productRow}>
      <legend className="visually-hidden">{entryTexts.linesTitle}</legend>
      <div className={styles.productSearch}>
        <label className={styles.field}>
          <span className={styles.label}>{entryTexts.product}</span>
          <input
            ref={productRef}
            type="text"
            autoComplete="off"
            placeholder={entryTexts.productPlaceholder}
            aria-controls="purchase-product-matches"
            value={query}
            onChange={(event) => {
              setQuery(event.target.value);
              setSelected(null);
              setHighlighted(0);
            }}
            onKeyDown={onProductKeyDown}
          />
        </label>
        {selected ? <span className={styles.selectedHint}>{entryTexts.selected}</span> : null}
        {showMatches ? (
          <div id="purchase-product-matches" className={styles.matches} aria-label={entryTexts.productMatches} role="group">
            {matches.length === 0 ? (
              <p className={styles.muted}>{entryTexts.noProductMatch}</p>
            ) : (
              matches.map((product, position) => (
                <button
                  key={product.id}
                  type="button"
                  className={position === highlighted ? styles.highlighted : undefined}
                  aria-current={position === highlighted ? 'true' : undefined}
                  onClick={() => select(product)}
                >
                  <strong>{product.name}</strong>
                  <span>{entryTexts.productMatchDetail(product.reference ?? '', formatPurchaseCop(product.costPriceCop))}</span>
                </button>
              ))
            )}
          </div>
        ) : null}
      </div>
      <label className={styles.field}>
        <span className={styles.label}>{entryTexts.quantity}</span>
        <input
          ref={quantityRef}
          type="number"
          min={0.001}
          step={0.001}
          value={quantityText}
          onChange={(event) => setQuantityText(event.target.value)}
          onKeyDown={(event) =>
            onEnter(event, () => {
              costRef.current?.focus();
              costRef.current?.select();
            })
          }
        />
      </label>
      <label className={styles.field}>
        <span className={styles.label}>{entryTexts.cost}</span>
        <input ref={costRef} type="number" min={0} step={1} value={costText} onChange={(event) => setCostText(event.target.value)} onKeyDown={(event) => onEnter(event, () => taxRef.current?.focus())} />
      </label>
      <LastCostBox product={selected} typedCostCop={Number(costText)} />
      <label className={styles.check}>
        <input ref={taxRef} type="checkbox" checked={taxApplies} onChange={(event) => setTaxApplies(event.target.checked)} onKeyDown={(event) => onEnter(event, () => addRef.current?.focus())} />
        <span>{entryTexts.taxApplies}</span>
      </label>
      {taxApplies ? (
        <label className={styles.field}>
          <span className={styles.label}>{entryTexts.taxRate}</span>
          <input type="number" min={0} max={100} step={0.001} value={taxRateText} onChange={(event) => setTaxRateText(event.target.value)} />
        </label>
      ) : null}
      <button ref={addRef} type="button" className={`primary-button ${styles.addButton}`} disabled={!selected || !valid} onClick={add}>
        {entryTexts.add}
      </button>
      {selected && !valid ? (
        <p className={styles.rowAlert} role="alert">
          {entryTexts.invalidLine}
        </p>
      ) : null}
    </fieldset>
  );
}
