// The recording form of stock entries and exits: location and date, the product search, the lines
// with their live before and after, and the confirmed save online or, in the desktop program
// without a connection, into the device's outbox.
import { useCallback, useEffect, useMemo, useRef, useState, type RefObject } from 'react';
import { createInventoryMovement } from '../../../core/offline/offlineWrites';
import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { isOfflineQueued } from '../../../core/sync/syncRecords';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { FormMessage, type FormNotice } from '../../../core/ui/FormMessage';
import { useShortcut } from '../../../core/ui/useShortcut';
import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import { inventoryExitReasons, type InventoryMovement, type InventoryMovementCreated, type InventoryMovementKind } from '../../records/inventoryMovement';
import type { Product } from '../../records/product';
import { MovementDocumentDialog } from '../documents/MovementDocumentDialog';
import { MovementHistoryList } from '../documents/MovementHistoryList';
import { localToday } from '../logic/movementFormats';
import { buildMovementRequest, canSubmitMovement, movementTotals, newDraftLine, stockAt, type MovementDraftLine } from '../logic/movementLines';
import { buildMovementSearchIndex, exactMovementMatch, searchEnterOutcome, searchMinimumLength, searchMovementProducts } from '../logic/movementSearch';
import { movementTexts } from '../logic/movementTexts';
import { requestIdFor, type HeldRequestId } from '../../../core/api/requestIdentity';
import { normalizeSearchText } from '../logic/searchText';
import type { Loaded, MovementCatalog } from '../useMovementPageData';
import { MovementActionBar } from './MovementActionBar';
import { MovementConfirmDialog } from './MovementConfirmDialog';
import { MovementDetails } from './MovementDetails';
import { MovementLinesCard } from './MovementLinesCard';
import { MovementSearch } from './MovementSearch';
import styles from './MovementEntry.module.css';

const historyShown = 8;

export interface MovementEntryViewProps {
  branding: TenantBranding;
  isActive: boolean;
  kind: InventoryMovementKind;
  tenantId: string;
  tenantName: string;
  catalog: Loaded<MovementCatalog>;
  movements: Loaded<InventoryMovement[]>;
  onReload(): void;
  /** Set while the form holds lines or saves: announced changes then do not reload it. */
  holdsWorkRef: RefObject<boolean>;
}

function defaultLocationOf(locations: readonly CatalogOption[]): string {
  return (locations.find((location) => location.isDefault) ?? locations[0])?.id ?? '';
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : movementTexts.saveFailure;
}

export function MovementEntryView({ branding, isActive, kind, tenantId, tenantName, catalog, movements, onReload, holdsWorkRef }: MovementEntryViewProps) {
  const products = catalog.data?.products;
  const locations = catalog.data?.locations ?? [];
  const [chosenLocation, setChosenLocation] = useState('');
  const [invoiceNumber, setInvoiceNumber] = useState('');
  const [effectiveDate, setEffectiveDate] = useState(localToday);
  const [reason, setReason] = useState<string>(inventoryExitReasons[0]);
  const [searchText, setSearchText] = useState('');
  const [selected, setSelected] = useState<Product | undefined>(undefined);
  const [lines, setLines] = useState<MovementDraftLine[]>([]);
  const [confirming, setConfirming] = useState(false);
  const [note, setNote] = useState('');
  const [saving, setSaving] = useState(false);
  const [notice, setNotice] = useState<FormNotice | null>(null);
  const [openDocument, setOpenDocument] = useState<InventoryMovement | null>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  // Set before the next render, so a second press during a save sends nothing.
  const savingNow = useRef(false);
  const heldRequestId = useRef<HeldRequestId | null>(null);

  useEffect(() => {
    holdsWorkRef.current = lines.length > 0 || saving;
  }, [holdsWorkRef, lines, saving]);

  const locationId = locations.some((location) => location.id === chosenLocation) ? chosenLocation : defaultLocationOf(locations);
  const locationName = locations.find((location) => location.id === locationId)?.name ?? '';
  const index = useMemo(() => buildMovementSearchIndex(products ?? []), [products]);
  const stockOf = useCallback((product: Product) => stockAt(product, locationId), [locationId]);
  const isUsable = (product: Product) => kind === 'entry' || stockOf(product) > 0;
  const results = searchMovementProducts(index, searchText, kind, stockOf);
  const showResults = !selected && normalizeSearchText(searchText).length >= searchMinimumLength;
  const totals = movementTotals(lines, kind, locationId);
  const canSubmit = canSubmitMovement({ kind, locationId, effectiveDate, lines, saving });

  useShortcut('F2', () => setConfirming(true), { enabled: isActive && canSubmit && !confirming });

  function add(product: Product) {
    if (lines.some((line) => line.product.id === product.id)) {
      setNotice({ tone: 'error', text: movementTexts.alreadyAdded(product.name) });
      return;
    }
    setLines([...lines, newDraftLine(product)]);
    setSearchText('');
    setSelected(undefined);
    setNotice(null);
    searchRef.current?.focus();
  }

  function onEnter() {
    const outcome = searchEnterOutcome(exactMovementMatch(index, searchText), selected, results, isUsable);
    if ('add' in outcome) add(outcome.add);
    else setNotice({ tone: 'error', text: outcome.error });
  }

  function changeLine(productId: string, change: Partial<Omit<MovementDraftLine, 'product'>>) {
    setLines(lines.map((line) => (line.product.id === productId ? { ...line, ...change } : line)));
    setNotice(null);
  }

  async function save() {
    if (savingNow.current || !canSubmit) return;
    savingNow.current = true;
    setSaving(true);
    setNotice(null);
    const content = buildMovementRequest({ kind, locationId, effectiveDate, invoiceNumber, reason, note, lines });
    const held = requestIdFor(heldRequestId.current, content);
    heldRequestId.current = held;
    try {
      const answer = await createInventoryMovement({ requestId: held.id, ...content }, tenantId);
      heldRequestId.current = null;
      setConfirming(false);
      setLines([]);
      setNote('');
      setInvoiceNumber('');
      if (isOfflineQueued(answer)) {
        setNotice({ tone: 'success', text: movementTexts.savedOffline });
      } else {
        const { movement } = answer as InventoryMovementCreated;
        setNotice({ tone: 'success', text: movementTexts.savedOnline(movement.number) });
        setOpenDocument(movement);
        onReload();
      }
    } catch (failure) {
      setConfirming(false);
      setNotice({ tone: 'error', text: messageOf(failure) });
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  }

  const history = movements.data ?? [];
  const newest = history[0];
  return (
    <div className={`${styles.page} movement-entry`}>
      <header className="page-header">
        <p className="page-kicker">{movementTexts.kicker}</p>
        <h1>{movementTexts.formTitle(kind)}</h1>
        <p>{movementTexts.formLead(kind)}</p>
      </header>
      {[catalog.error, movements.error].filter(Boolean).map((message) => (
        <div key={message} className={styles.alert} role="alert">
          <p>{message}</p>
          <button type="button" className="secondary-button" onClick={onReload}>
            {movementTexts.retry}
          </button>
        </div>
      ))}
      {products === undefined && !catalog.error ? <ModuleLoading taskId={kind === 'entry' ? 'entrada' : 'salida'} compact /> : null}
      <MovementDetails
        kind={kind}
        locations={locations}
        locationId={locationId}
        invoiceNumber={invoiceNumber}
        reason={reason}
        effectiveDate={effectiveDate}
        onLocation={setChosenLocation}
        onInvoiceNumber={setInvoiceNumber}
        onReason={setReason}
        onEffectiveDate={setEffectiveDate}
      />
      <MovementSearch
        kind={kind}
        text={searchText}
        selected={selected}
        results={showResults ? results : null}
        disabled={catalog.loading && products === undefined}
        canAdd={selected !== undefined && isUsable(selected)}
        inputRef={searchRef}
        onType={(text) => {
          setSearchText(text);
          setSelected(undefined);
        }}
        onChoose={(product) => {
          setSelected(product);
          setSearchText(product.name);
        }}
        onEnter={onEnter}
        onAdd={() => selected && add(selected)}
      />
      <MovementLinesCard kind={kind} locationId={locationId} lines={lines} disabled={saving} onChange={changeLine} onRemove={(id) => setLines(lines.filter((line) => line.product.id !== id))} />
      <FormMessage message={notice} className={styles.notice} />
      <details className={styles.historyPanel}>
        <summary>
          {movementTexts.historySummary(kind)} <span className={styles.muted}>{newest ? movementTexts.lastNumber(newest.number) : movementTexts.nextNumber(kind)}</span>
        </summary>
        <MovementHistoryList branding={branding} kind={kind} movements={history.slice(0, historyShown)} tenantName={tenantName} />
      </details>
      <MovementActionBar kind={kind} totals={totals} canClear={lines.length > 0 && !saving} canSubmit={canSubmit} onClear={() => setLines([])} onSubmit={() => setConfirming(true)} />
      {confirming ? (
        <MovementConfirmDialog
          kind={kind}
          locationName={locationName}
          totals={totals}
          note={note}
          saving={saving}
          onNote={setNote}
          onCancel={() => setConfirming(false)}
          onConfirm={() => void save()}
        />
      ) : null}
      {openDocument ? <MovementDocumentDialog branding={branding} movement={openDocument} tenantName={tenantName} onClose={() => setOpenDocument(null)} /> : null}
    </div>
  );
}
