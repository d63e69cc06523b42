// The "Inventario" task: the whole catalogue with its states and counts, the owner's one-field
// edits and deletions, the latest movements and the inventory workbook.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { bogotaDate } from '../../core/dates/bogotaDate';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import type { Product } from '../records/product';
import { downloadInventoryWorkbook } from './api/inventoryDownload';
import { DeleteProductDialog } from './DeleteProductDialog';
import type { InventoryInputs } from './inventoryInputs';
import { InventoryLedger } from './InventoryLedger';
import { InventoryProductTable } from './InventoryProductTable';
import { InventoryStateChips, InventorySummaryButtons } from './InventorySummary';
import { InventoryToolbar } from './InventoryToolbar';
import { belowCostIds, catalogueCounts, filterCatalogue, searchKeys, type StateFilter } from './logic/catalogueFilter';
import { expiringProductIds } from './logic/catalogueState';
import { catalogueTexts } from './logic/catalogueTexts';
import type { ProductEditTarget } from './logic/productEditorRules';
import { initialReportPeriod, limitReportPeriod } from './logic/reportPeriod';
import { ProductEditorDialog } from './ProductEditorDialog';
import { useCatalogueData } from './useCatalogueData';
import styles from './InventoryPage.module.css';

export function InventoryPage({ branding, canManageProducts, canViewCosts, isActive, tenantId, tenantName }: InventoryInputs) {
  const [editing, setEditing] = useState<ProductEditTarget | null>(null);
  const [deleting, setDeleting] = useState<Product | null>(null);
  const dialogOpen = useRef(false);
  useEffect(() => {
    dialogOpen.current = editing !== null || deleting !== null;
  }, [editing, deleting]);
  const mayReload = useCallback(() => !dialogOpen.current, []);
  const data = useCatalogueData(tenantId, isActive, mayReload);
  const { bootstrap, movements } = data;

  // Narrowed in the render that shows the typed letter: deferred, the letter is painted alone first,
  // which in the desktop window is a repaint of the whole view before the list narrows.
  const [search, setSearch] = useState('');
  const [state, setState] = useState<StateFilter>('all');
  const [groupId, setGroupId] = useState('all');
  const [period, setPeriod] = useState(initialReportPeriod);
  const [exporting, setExporting] = useState(false);
  const [pageError, setPageError] = useState<string | null>(null);
  const [success, setSuccess] = useState<string | null>(null);

  const costsVisible = canViewCosts && bootstrap.costsVisible === true;
  const expiring = useMemo(() => expiringProductIds(movements), [movements]);
  const belowCost = useMemo(() => belowCostIds(bootstrap.products, bootstrap.priceLists), [bootstrap]);
  const keys = useMemo(() => searchKeys(bootstrap.products), [bootstrap.products]);
  const counts = useMemo(() => catalogueCounts(bootstrap.products, expiring, belowCost), [bootstrap.products, expiring, belowCost]);
  const listed = useMemo(
    () => filterCatalogue(bootstrap.products, { search, groupId, state }, { expiring, belowCost, keys }),
    [bootstrap.products, search, groupId, state, expiring, belowCost, keys],
  );

  const openEditor = useCallback((target: ProductEditTarget) => {
    setSuccess(null);
    setEditing(target);
  }, []);
  const openDelete = useCallback((product: Product) => {
    setPageError(null);
    setSuccess(null);
    setDeleting(product);
  }, []);

  async function download() {
    setExporting(true);
    setPageError(null);
    try {
      await downloadInventoryWorkbook(tenantId, bootstrap, listed, costsVisible, period);
      setSuccess(catalogueTexts.exportSuccess);
    } catch (failure) {
      setPageError(failure instanceof Error && failure.message ? failure.message : catalogueTexts.exportFailure);
    } finally {
      setExporting(false);
    }
  }

  function retry() {
    setPageError(null);
    data.load(false);
  }

  const today = bogotaDate();
  const error = pageError ?? data.error;
  return (
    <div className={styles.page}>
      <header className="page-header">
        <h1>{catalogueTexts.title}</h1>
        <p>{catalogueTexts.lead}</p>
      </header>
      <InventorySummaryButtons counts={counts} costsVisible={costsVisible} state={state} onStateChange={setState} />
      <InventoryToolbar
        search={search}
        onSearchChange={setSearch}
        groupId={groupId}
        groups={bootstrap.groups}
        onGroupChange={setGroupId}
        period={period}
        today={today}
        onPeriodChange={(next) => setPeriod(limitReportPeriod(next, today))}
        exporting={exporting}
        onExport={() => void download()}
      />
      <InventoryStateChips counts={counts} costsVisible={costsVisible} state={state} onStateChange={setState} />
      {error ? (
        <div className={styles.alert} role="alert">
          <p>{error}</p>
          <button type="button" className="secondary-button" onClick={retry}>
            {catalogueTexts.retry}
          </button>
        </div>
      ) : null}
      {success ? (
        <p className={styles.success} role="status">
          {success}
        </p>
      ) : null}
      <section className={styles.products} aria-labelledby="inventory-products-heading">
        <h2 id="inventory-products-heading">{catalogueTexts.referenceCount(listed.length)}</h2>
        {!data.loaded && !data.error ? (
          <ModuleLoading taskId="inventario" compact />
        ) : listed.length === 0 ? (
          <p className={styles.muted}>{catalogueTexts.noMatches}</p>
        ) : (
          <InventoryProductTable
            products={listed}
            priceLists={bootstrap.priceLists}
            expiring={expiring}
            costsVisible={costsVisible}
            canManage={canManageProducts}
            onEdit={openEditor}
            onDelete={openDelete}
          />
        )}
        <p className={styles.footnote}>
          {canManageProducts ? catalogueTexts.ownerFootnote : catalogueTexts.readerFootnote}
          {catalogueTexts.scrollFootnote}
        </p>
      </section>
      <section className={styles.ledgerPanel} aria-labelledby="inventory-ledger-heading">
        <p className="page-kicker">Trazabilidad</p>
        <h2 id="inventory-ledger-heading">Entradas y salidas recientes</h2>
        <InventoryLedger movements={movements} branding={branding} tenantName={tenantName} />
      </section>
      {editing ? (
        <ProductEditorDialog
          target={editing}
          groups={bootstrap.groups}
          tenantId={tenantId}
          onClose={() => setEditing(null)}
          onSaved={(text) => {
            setEditing(null);
            setSuccess(text);
            data.load(false);
          }}
        />
      ) : null}
      {deleting ? (
        <DeleteProductDialog
          product={deleting}
          tenantId={tenantId}
          onClose={() => setDeleting(null)}
          onDeleted={(productId) => {
            data.removeProduct(productId);
            setDeleting(null);
            setSuccess(catalogueTexts.deleted);
          }}
        />
      ) : null}
    </div>
  );
}
