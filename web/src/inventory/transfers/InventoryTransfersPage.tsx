// The "Traslados entre bodegas" task: a new transfer or the report of the saved ones, and the
// receipt of either. The workspace loads this module on first use.
import { useEffect, useRef, useState } from 'react';
import { ChartIcon, TruckIcon } from '../../core/theme/icons';
import { LocalViewSelector } from '../../core/views/LocalViewSelector';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import type { InventoryTransfersInputs } from './inventoryTransfersInputs';
import type { TransferFilter } from './logic/transferFilters';
import type { InventoryTransfer } from './logic/transferRecords';
import { transferTexts } from './logic/transferTexts';
import { TransferDocumentDialog } from './receipt/TransferDocumentDialog';
import { TransferReportView } from './report/TransferReportView';
import { useTransfersData } from './useTransfersData';
import { TransferNewView } from './view/TransferNewView';
import styles from './Transfers.module.css';

type TransfersView = 'new' | 'report';

const viewOptions = [
  { value: 'new' as const, label: transferTexts.viewNew, icon: <TruckIcon aria-hidden="true" /> },
  { value: 'report' as const, label: transferTexts.viewReport, icon: <ChartIcon aria-hidden="true" /> },
];

export function InventoryTransfersPage({ branding, isActive, tenantId, tenantName }: InventoryTransfersInputs) {
  const data = useTransfersData(tenantId);
  const { bootstrap, load } = data;
  const [view, setView] = useState<TransfersView>('new');
  const [filter, setFilter] = useState<TransferFilter>({ search: '', dateFrom: '', dateTo: '' });
  const [receipt, setReceipt] = useState<InventoryTransfer | null>(null);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  const loadedOnce = useRef(false);
  const hadReceipt = useRef(false);

  useEffect(() => {
    if (!isActive || loadedOnce.current) return;
    loadedOnce.current = true;
    load();
  }, [isActive, load]);

  // The receipt's dialog gives the focus back to its opener; when that is gone (the confirm
  // button after a confirmation) the product search takes it.
  useEffect(() => {
    if (receipt) {
      hadReceipt.current = true;
      return;
    }
    if (!hadReceipt.current) return;
    hadReceipt.current = false;
    if (document.activeElement === null || document.activeElement === document.body) searchRef.current?.focus();
  }, [receipt]);

  function reload() {
    setError(null);
    load();
  }

  function switchView(next: TransfersView) {
    setView(next);
    if (next === 'report') reload();
  }

  const shownError = error ?? data.error;
  const isReport = view === 'report';
  return (
    <div className={styles.page}>
      <header className="page-header">
        <p className="page-kicker">{isReport ? transferTexts.reportKicker : transferTexts.newKicker}</p>
        <h1>
          {isReport ? null : <TruckIcon aria-hidden="true" />}
          {isReport ? transferTexts.reportTitle : transferTexts.newTitle}
        </h1>
        <p>{isReport ? transferTexts.reportLead : transferTexts.newLead}</p>
      </header>
      <LocalViewSelector label={transferTexts.viewLabel} value={view} options={viewOptions} onChange={switchView} disabled={saving} />
      {isReport && shownError ? (
        <div className={styles.alert} role="alert">
          <p>{shownError}</p>
          <button type="button" className="secondary-button" disabled={data.loading} onClick={reload}>
            {transferTexts.retry}
          </button>
        </div>
      ) : null}
      {isReport ? (
        <TransferReportView
          transfers={data.transfers}
          products={bootstrap?.products ?? []}
          loading={data.loading}
          filter={filter}
          onFilter={setFilter}
          onOpen={setReceipt}
          onError={setError}
        />
      ) : null}
      <div hidden={isReport}>
        {bootstrap ? (
          <TransferNewView
            bootstrap={bootstrap}
            tenantId={tenantId}
            acceptsKeys={isActive && !isReport && receipt === null}
            searchRef={searchRef}
            error={shownError}
            onError={setError}
            onSaved={(transfer) => {
              setReceipt(transfer);
              reload();
            }}
            onSavingChange={setSaving}
          />
        ) : !data.error ? (
          <ModuleLoading taskId="traslados-bodegas" />
        ) : (
          <>
            {shownError ? (
              <p className={styles.errorLine} role="alert">
                {shownError}
              </p>
            ) : null}
            <button type="button" className="secondary-button" onClick={reload}>
              {transferTexts.retry}
            </button>
          </>
        )}
      </div>
      {receipt ? <TransferDocumentDialog branding={branding} tenantName={tenantName} transfer={receipt} onClose={() => setReceipt(null)} /> : null}
    </div>
  );
}
