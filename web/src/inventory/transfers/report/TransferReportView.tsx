// "Historial de traslados": the saved transfers, filtered by date and text, totalled, opened as
// receipts and downloaded as a workbook.
import { downloadXlsxWorkbook } from '../../../core/spreadsheet/xlsxWriter';
import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import { InventoryReportFilters } from '../../movements/report/InventoryReportFilters';
import type { Product } from '../../records/product';
import { formatTransferQuantity } from '../logic/transferFormats';
import { filterTransfers, type TransferFilter } from '../logic/transferFilters';
import { formatTransferNumber, transferUnits, type InventoryTransfer } from '../logic/transferRecords';
import { transferTexts } from '../logic/transferTexts';
import { buildTransfersWorkbook, transferDay } from '../logic/transfersWorkbook';
import styles from '../Transfers.module.css';

interface TransferReportViewProps {
  transfers: readonly InventoryTransfer[];
  products: readonly Product[];
  loading: boolean;
  filter: TransferFilter;
  onFilter(filter: TransferFilter): void;
  onOpen(transfer: InventoryTransfer): void;
  onError(message: string): void;
}

export function TransferReportView({ transfers, products, loading, filter, onFilter, onOpen, onError }: TransferReportViewProps) {
  const filtered = filterTransfers(transfers, filter, products);
  const units = filtered.reduce((sum, transfer) => sum + Math.round(transferUnits(transfer) * 1000), 0) / 1000;
  const anyFilter = filter.search !== '' || filter.dateFrom !== '' || filter.dateTo !== '';

  function download() {
    try {
      downloadXlsxWorkbook(transferTexts.downloadName(filter.dateFrom, filter.dateTo), buildTransfersWorkbook(filtered, filter));
    } catch {
      onError(transferTexts.exportFailure);
    }
  }

  return (
    <section className={styles.report} aria-labelledby="transfer-history-title">
      <h2 id="transfer-history-title">{transferTexts.historyTitle}</h2>
      <dl className={styles.cards}>
        <div>
          <dt>{transferTexts.cardMovements}</dt>
          <dd>{filtered.length}</dd>
        </div>
        <div>
          <dt>{transferTexts.cardUnits}</dt>
          <dd>{formatTransferQuantity(units)}</dd>
        </div>
      </dl>
      <InventoryReportFilters
        search={filter.search}
        dateFrom={filter.dateFrom}
        dateTo={filter.dateTo}
        onSearchChange={(text) => onFilter({ ...filter, search: text })}
        onDateFromChange={(date) => onFilter({ ...filter, dateFrom: date })}
        onDateToChange={(date) => onFilter({ ...filter, dateTo: date })}
        onClear={() => onFilter({ search: '', dateFrom: '', dateTo: '' })}
        onExport={download}
        exportDisabled={loading || filtered.length === 0}
        minimumDate=""
        maximumDate=""
        placeholder={transferTexts.filterPlaceholder}
      />
      <p className={styles.resultLine} aria-live="polite">
        {anyFilter ? transferTexts.resultFiltered(filtered.length, transfers.length) : transferTexts.resultAll(transfers.length)} {transferTexts.resultScope}
      </p>
      <div role="region" aria-label={transferTexts.listName}>
        {loading ? (
          <ModuleLoading taskId="traslados-bodegas" compact />
        ) : filtered.length > 0 ? (
          <div className={styles.history}>
            <div className={styles.historyHead} aria-hidden="true">
              <span>{transferTexts.headNumber}</span>
              <span>{transferTexts.headDate}</span>
              <span>{transferTexts.headOrigin}</span>
              <span>{transferTexts.headDestination}</span>
              <span>{transferTexts.headUnits}</span>
              <span>{transferTexts.headDocument}</span>
            </div>
            {filtered.map((transfer) => (
              <button key={transfer.id} type="button" className={styles.historyRow} aria-label={transferTexts.openDocument(transfer.number)} onClick={() => onOpen(transfer)}>
                <strong>{formatTransferNumber(transfer.number)}</strong>
                <span>{transferDay(transfer.created_at)}</span>
                <span>{transfer.origin_name}</span>
                <span>
                  {transfer.destination_name}
                  {transfer.note ? <small>{transfer.note}</small> : null}
                </span>
                <span>{formatTransferQuantity(transferUnits(transfer))}</span>
                <span>{transferTexts.seeReceipt}</span>
              </button>
            ))}
          </div>
        ) : transfers.length > 0 ? (
          <div className={styles.empty}>
            <strong>{transferTexts.noMatchTitle}</strong>
            <p>{transferTexts.noMatchText}</p>
          </div>
        ) : (
          <div className={styles.empty}>
            <strong>{transferTexts.emptyTitle}</strong>
            <p>{transferTexts.emptyText}</p>
          </div>
        )}
      </div>
    </section>
  );
}
