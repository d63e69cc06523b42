import { useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import type { InventoryMovement, InventoryMovementKind } from '../../records/inventoryMovement';
import { MovementHistoryList } from '../documents/MovementHistoryList';
import { costsVisibleIn, filterMovements, summarizeMovements } from '../logic/movementFilters';
import { earliestMovementDate, formatQuantity, localTomorrow } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';
import { InventoryReportFilters } from './InventoryReportFilters';
import { downloadMovementsReport } from './reportDownload';
import styles from './MovementReport.module.css';

export interface MovementReportViewProps {
  branding: TenantBranding;
  error: string | null;
  isLoading: boolean;
  kind: InventoryMovementKind;
  /** The latest 100 of the kind. */
  movements: readonly InventoryMovement[];
  onRetry(): void;
  tenantId: string;
  tenantName: string;
}

/** "Reporte de entradas" or "Reporte de salidas": the saved movements, filtered, totalled and downloadable. */
export function MovementReportView({ branding, error, isLoading, kind, movements, onRetry, tenantId, tenantName }: MovementReportViewProps) {
  const [search, setSearch] = useState('');
  const [dateFrom, setDateFrom] = useState('');
  const [dateTo, setDateTo] = useState('');
  const [exporting, setExporting] = useState(false);
  const [exportError, setExportError] = useState<string | null>(null);

  const filtered = filterMovements(movements, { search, dateFrom, dateTo });
  const summary = summarizeMovements(filtered);
  const showValue = costsVisibleIn(movements);
  const anyFilter = search !== '' || dateFrom !== '' || dateTo !== '';
  const alert = error ?? exportError;

  async function download() {
    setExporting(true);
    setExportError(null);
    try {
      await downloadMovementsReport(kind, tenantId, { search, dateFrom, dateTo });
    } catch (failure) {
      setExportError(failure instanceof Error && failure.message ? failure.message : movementTexts.exportFailure);
    } finally {
      setExporting(false);
    }
  }

  const taskId = kind === 'entry' ? 'reporte-entradas' : 'reporte-salidas';
  return (
    <div className={`${styles.page} movement-report`}>
      <header className="page-header">
        <p className="page-kicker">{movementTexts.kicker}</p>
        <h1>{movementTexts.reportTitle(kind)}</h1>
        <p>{movementTexts.reportLead}</p>
      </header>
      {alert ? (
        <div className={styles.alert} role="alert">
          <p>{alert}</p>
          <button type="button" className="secondary-button" onClick={onRetry}>
            {movementTexts.retry}
          </button>
        </div>
      ) : null}
      <dl className={styles.cards}>
        <div>
          <dt>{movementTexts.cardMovements}</dt>
          <dd>{summary.movements}</dd>
        </div>
        <div>
          <dt>{movementTexts.cardUnits}</dt>
          <dd>{formatQuantity(summary.units)}</dd>
        </div>
        {showValue ? (
          <div>
            <dt>{movementTexts.cardValue}</dt>
            <dd>{formatCop(summary.valueCop)}</dd>
          </div>
        ) : null}
      </dl>
      <InventoryReportFilters
        search={search}
        dateFrom={dateFrom}
        dateTo={dateTo}
        onSearchChange={setSearch}
        onDateFromChange={setDateFrom}
        onDateToChange={setDateTo}
        onClear={() => {
          setSearch('');
          setDateFrom('');
          setDateTo('');
        }}
        onExport={() => void download()}
        exportDisabled={isLoading || filtered.length === 0}
        exporting={exporting}
        minimumDate={earliestMovementDate}
        maximumDate={localTomorrow()}
      />
      <p className={styles.resultLine} aria-live="polite">
        {anyFilter ? movementTexts.resultFiltered(filtered.length, movements.length) : movementTexts.resultAll(movements.length)}
      </p>
      {isLoading ? (
        <ModuleLoading taskId={taskId} compact />
      ) : filtered.length > 0 ? (
        <MovementHistoryList branding={branding} kind={kind} movements={filtered} tenantName={tenantName} />
      ) : movements.length > 0 ? (
        <div className={styles.empty}>
          <strong>{movementTexts.noMatchTitle}</strong>
          <p>{movementTexts.noMatchText}</p>
        </div>
      ) : (
        <div className={styles.empty}>
          <strong>{movementTexts.reportEmptyTitle(kind)}</strong>
          <p>{movementTexts.reportEmptyText}</p>
        </div>
      )}
    </div>
  );
}
