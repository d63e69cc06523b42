// "Nuevo traslado": the two locations, the product search, the lines, the note, and the review
// that ends in one confirmed transfer.
import { useMemo, useReducer, useRef, useState, type RefObject } from 'react';
import { invalidateInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import type { InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { PlusIcon } from '../../../core/theme/icons';
import { useShortcut } from '../../../core/ui/useShortcut';
import type { Product } from '../../records/product';
import { createTransfer } from '../api/transfersApi';
import { emptyTransferDraft, isTransferReady, transferDraftReducer, transferRequestOf } from '../logic/transferDraft';
import { addTransferLine, editTransferLine } from '../logic/transferLines';
import type { InventoryTransfer } from '../logic/transferRecords';
import { buildTransferSearchIndex, searchTransferProducts, transferEnterChoice } from '../logic/transferSearch';
import { transferTexts } from '../logic/transferTexts';
import { TransferLinesTable } from './TransferLinesTable';
import { TransferProductSearch } from './TransferProductSearch';
import styles from '../Transfers.module.css';

const noteLimit = 500;

interface TransferNewViewProps {
  bootstrap: InventoryBootstrap;
  tenantId: string;
  /** The page is the visible tab, shows this view and has no receipt open. */
  acceptsKeys: boolean;
  searchRef: RefObject<HTMLInputElement | null>;
  error: string | null;
  onError(message: string | null): void;
  onSaved(transfer: InventoryTransfer): void;
  onSavingChange(saving: boolean): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : transferTexts.saveFailure;
}

function defaultOriginOf(bootstrap: InventoryBootstrap): string {
  return (bootstrap.locations.find((location) => location.isDefault) ?? bootstrap.locations[0])?.id ?? '';
}

export function TransferNewView({ bootstrap, tenantId, acceptsKeys, searchRef, error, onError, onSaved, onSavingChange }: TransferNewViewProps) {
  const [draft, dispatch] = useReducer(transferDraftReducer, emptyTransferDraft);
  const [chosen, setChosen] = useState<Product | undefined>(undefined);
  const [searchText, setSearchText] = useState('');
  const [listOpen, setListOpen] = useState(false);
  const [highlighted, setHighlighted] = useState(0);
  const [quantityText, setQuantityText] = useState('1');
  const [reviewing, setReviewing] = useState(false);
  const [saving, setSaving] = useState(false);
  const quantityRef = useRef<HTMLInputElement>(null);
  const confirmRef = useRef<HTMLButtonElement>(null);
  // Set before the next render, so a second press during a confirmation sends nothing.
  const savingNow = useRef(false);

  const { locations } = bootstrap;
  // The origin chosen once the locations are known: the default location, else the first.
  const originId = draft.originId || defaultOriginOf(bootstrap);
  // Lines follow the latest bootstrap, so a reload while editing checks against the new stock.
  const lines = useMemo(() => {
    const byId = new Map(bootstrap.products.map((product) => [product.id, product]));
    return draft.lines.map((line) => ({ ...line, product: byId.get(line.product.id) ?? line.product }));
  }, [bootstrap.products, draft.lines]);
  const current = { ...draft, originId, lines };
  const index = useMemo(() => buildTransferSearchIndex(bootstrap.products), [bootstrap.products]);
  const results = useMemo(() => searchTransferProducts(index, searchText), [index, searchText]);
  const ready = isTransferReady(current);

  function startReview() {
    onError(null);
    setReviewing(true);
    // The confirm button appears with the review.
    requestAnimationFrame(() => confirmRef.current?.focus());
  }

  function take(product: Product) {
    setChosen(product);
    setSearchText(product.name);
    setListOpen(false);
    onError(null);
    quantityRef.current?.focus();
  }

  function onEnter() {
    if (searchText.trim() === '') {
      setListOpen(true);
      return;
    }
    const product = transferEnterChoice(searchText, chosen, results, highlighted);
    if (product) take(product);
    else onError(transferTexts.productNotFound);
  }

  function add() {
    const outcome = addTransferLine(lines, chosen, Number(quantityText), originId);
    if ('error' in outcome) {
      onError(outcome.error);
      return;
    }
    dispatch({ type: 'lines', lines: outcome.lines });
    onError(null);
    setChosen(undefined);
    setSearchText('');
    setListOpen(false);
    setQuantityText('1');
    searchRef.current?.focus();
  }

  function editQuantity(product: Product, text: string): boolean {
    const outcome = editTransferLine(lines, product.id, text, originId);
    if ('error' in outcome) {
      onError(outcome.error);
      return false;
    }
    dispatch({ type: 'lines', lines: outcome.lines });
    onError(null);
    return true;
  }

  async function confirm() {
    if (savingNow.current || !ready) return;
    savingNow.current = true;
    setSaving(true);
    onSavingChange(true);
    onError(null);
    const requestId = draft.requestId ?? crypto.randomUUID();
    dispatch({ type: 'confirm', newId: requestId });
    try {
      const transfer = await createTransfer(transferRequestOf(current, requestId), tenantId);
      dispatch({ type: 'saved', success: transferTexts.saved(transfer.number) });
      setReviewing(false);
      invalidateInventoryBootstrap(tenantId);
      publishDataChange(tenantId, ['inventory']);
      onSaved(transfer);
    } catch (failure) {
      onError(messageOf(failure));
    } finally {
      savingNow.current = false;
      setSaving(false);
      onSavingChange(false);
    }
  }

  useShortcut(
    'F2',
    (event) => {
      if (event.repeat || savingNow.current) return;
      if (!ready) onError(transferTexts.missingChoices);
      else if (reviewing) void confirm();
      else startReview();
    },
    { enabled: acceptsKeys && !saving },
  );

  const locked = reviewing || saving;
  return (
    <section className={styles.panel} aria-labelledby="transfer-panel-title">
      <h2 id="transfer-panel-title">{transferTexts.panelTitle}</h2>
      <fieldset className={styles.locations} disabled={locked}>
        <legend>{transferTexts.locationsLegend}</legend>
        <label className={styles.field}>
          <span>{transferTexts.origin}</span>
          <select
            value={originId}
            onChange={(event) => {
              dispatch({ type: 'origin', originId: event.target.value });
              setChosen(undefined);
              setSearchText('');
              setListOpen(false);
            }}
          >
            <option value="">{transferTexts.choose}</option>
            {locations.map((location) => (
              <option key={location.id} value={location.id}>
                {location.name}
              </option>
            ))}
          </select>
        </label>
        <label className={styles.field}>
          <span>{transferTexts.destination}</span>
          <select value={draft.destinationId === originId ? '' : draft.destinationId} onChange={(event) => dispatch({ type: 'destination', destinationId: event.target.value })}>
            <option value="">{transferTexts.choose}</option>
            {locations
              .filter((location) => location.id !== originId)
              .map((location) => (
                <option key={location.id} value={location.id}>
                  {location.name}
                </option>
              ))}
          </select>
        </label>
      </fieldset>
      <fieldset className={styles.products} disabled={locked || originId === ''}>
        <legend>{transferTexts.productsLegend}</legend>
        <TransferProductSearch
          text={searchText}
          chosen={chosen}
          results={results}
          open={listOpen}
          highlighted={highlighted}
          originId={originId}
          inputRef={searchRef}
          onType={(text) => {
            setSearchText(text);
            setChosen(undefined);
            setHighlighted(0);
            setListOpen(true);
          }}
          onOpen={setListOpen}
          onHighlight={setHighlighted}
          onEnter={onEnter}
          onTake={take}
        />
        <label className={styles.field}>
          <span>{transferTexts.quantity}</span>
          <input
            ref={quantityRef}
            type="number"
            min={0.001}
            max={999999.999}
            step={0.001}
            value={quantityText}
            onChange={(event) => setQuantityText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              add();
            }}
          />
        </label>
        <button type="button" className="primary-button" onClick={add}>
          <PlusIcon aria-hidden="true" />
          {transferTexts.add}
        </button>
      </fieldset>
      <TransferLinesTable
        lines={lines}
        originId={originId}
        destinationId={draft.destinationId}
        reviewing={locked}
        onQuantity={editQuantity}
        onRemove={(product) => dispatch({ type: 'lines', lines: lines.filter((line) => line.product.id !== product.id) })}
      />
      <label className={styles.field}>
        <span>{transferTexts.note}</span>
        <textarea maxLength={noteLimit} value={draft.note} disabled={locked} onChange={(event) => dispatch({ type: 'note', note: event.target.value })} />
      </label>
      {error ? (
        <p className={styles.errorLine} role="alert">
          {error}
        </p>
      ) : null}
      {draft.success ? (
        <p className={styles.successLine} role="status">
          {draft.success}
        </p>
      ) : null}
      {reviewing ? (
        <div className={styles.review}>
          <p>{transferTexts.reviewText}</p>
          <button type="button" className="secondary-button" disabled={saving} onClick={() => setReviewing(false)}>
            {transferTexts.backToEdit}
          </button>
          <button ref={confirmRef} type="button" className="primary-button" disabled={saving} onClick={() => void confirm()}>
            {saving ? transferTexts.saving : transferTexts.confirm}
          </button>
        </div>
      ) : (
        <div className={styles.actions}>
          <button type="button" className="primary-button" disabled={!ready || saving} onClick={startReview}>
            {transferTexts.review}
          </button>
        </div>
      )}
    </section>
  );
}
