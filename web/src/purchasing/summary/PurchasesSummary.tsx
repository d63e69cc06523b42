import { useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { formatPurchaseCop, todayInBogota } from '../logic/purchaseText';
import { useFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import { purchaseStatusLabels, type Purchase } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { PurchaseReceiptDialog } from '../receipt/PurchaseReceiptDialog';
import { WithholdingRemittanceReview } from '../remittance/WithholdingRemittanceReview';
import { listPurchases, purchaseListPath, type PurchaseList } from './purchasesApi';
import { currentMonthPeriod, purchaseFigures, purchasesInPeriod } from './purchasesInPeriod';
import { downloadPurchasesWorkbook } from './purchasesWorkbook';
import { summaryTexts as texts } from './summaryTexts';
import styles from './PurchasesSummary.module.css';
import { DateInput, Table, type TableColumn } from '../../core/ui';

export interface PurchasesSummaryProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  isDirection: boolean;
  tenantId: string;
  tenantName: string;
  /** The starting list, sent by the page together with this bootstrap. */
  firstRead?: FirstViewRead<PurchaseList>;
}

/** "Resumen de compras": the purchases of a period, their sums, their workbook and their withholdings' declarations. */
export function PurchasesSummary({ bootstrap, branding, isDirection, tenantId, tenantName, firstRead }: PurchasesSummaryProps) {
  const [period, setPeriod] = useState(() => currentMonthPeriod(todayInBogota()));
  const [supplierId, setSupplierId] = useState('');
  const [opened, setOpened] = useState<Purchase | null>(null);
  const read = useFirstViewRead(firstRead);
  // A new bootstrap means purchases changed somewhere, so it reloads the list as well.
  const { data, error } = useRemoteData(
    (signal) => {
      const filters = { from: period.from, supplierId, to: period.to };
      return read(purchaseListPath(filters), () => listPurchases(tenantId, filters, signal));
    },
    [period.from, period.to, supplierId, bootstrap],
    { tenantId, topics: [] },
  );
  const purchases = data ? purchasesInPeriod(data.purchases, period) : [];
  const figures = purchaseFigures(purchases);
  const shownError = error === null ? null : error || texts.loadFailure;

  return (
    <div className={styles.summary}>
      <section className={styles.card}>
        <div className={styles.toolbar}>
          <div>
            <strong>{texts.toolbarTitle}</strong>
            <p>{texts.period(period.from, period.to)}</p>
          </div>
          <label>
            {texts.from}
            <DateInput value={period.from} max={period.to} onChange={(date) => date && setPeriod({ ...period, from: date })} />
          </label>
          <label>
            {texts.to}
            <DateInput value={period.to} min={period.from} onChange={(date) => date && setPeriod({ ...period, to: date })} />
          </label>
          <label>
            {texts.supplier}
            <select value={supplierId} onChange={(event) => setSupplierId(event.target.value)}>
              <option value="">{texts.allSuppliers}</option>
              {bootstrap.suppliers.map((supplier) => (
                <option key={supplier.id} value={supplier.id}>
                  {supplier.name}
                </option>
              ))}
            </select>
          </label>
          <button type="button" className="primary-button" disabled={purchases.length === 0} onClick={() => downloadPurchasesWorkbook(purchases, period)}>
            {texts.download}
          </button>
        </div>
        {shownError ? (
          <p className={styles.alert} role="alert">
            {shownError}
          </p>
        ) : null}
        <dl className={styles.figures} aria-label={texts.figures}>
          <div>
            <dt>{texts.grossTotal}</dt>
            <dd>{formatPurchaseCop(figures.grossTotalCop)}</dd>
          </div>
          <div>
            <dt>{texts.tax}</dt>
            <dd>{formatPurchaseCop(figures.taxCop)}</dd>
          </div>
          <div>
            <dt>{texts.withholdings}</dt>
            <dd>{formatPurchaseCop(figures.withholdingCop)}</dd>
          </div>
          <div>
            <dt>{texts.count}</dt>
            <dd>{figures.count}</dd>
          </div>
        </dl>
        <p className={styles.encouragement}>{texts.encouragement}</p>
        <Table
          caption={texts.tableCaption}
          columns={purchaseColumns(setOpened)}
          rows={purchases}
          rowKey={(purchase) => purchase.id}
          boxClassName={styles.tableBox}
          className={styles.table}
          empty={
            shownError === null && data ? (
              <div className={styles.empty}>
                <strong>{texts.emptyTitle}</strong>
                <p>{texts.emptyText}</p>
              </div>
            ) : null
          }
        />
      </section>
      {purchases.map((purchase) => (
        <WithholdingRemittanceReview key={purchase.id} isDirection={isDirection} purchase={purchase} tenantId={tenantId} />
      ))}
      {opened ? <PurchaseReceiptDialog branding={branding} purchase={opened} tenantName={tenantName} onClose={() => setOpened(null)} /> : null}
    </div>
  );
}

function purchaseColumns(onOpen: (purchase: Purchase) => void): TableColumn<Purchase>[] {
  const heads = texts.columns;
  return [
    { key: 'date', header: heads.date, cell: (purchase) => purchase.invoiceDate },
    {
      key: 'purchase',
      header: heads.purchase,
      cell: (purchase) => (
        <button type="button" className={styles.link} onClick={() => onOpen(purchase)}>
          {texts.openPurchase(purchase.number)}
        </button>
      ),
    },
    { key: 'supplier', header: heads.supplier, cell: (purchase) => purchase.supplierName },
    { key: 'invoice', header: heads.invoice, cell: (purchase) => purchase.supplierInvoiceNumber },
    { key: 'lines', header: heads.lines, cell: (purchase) => purchase.lineCount, align: 'end' },
    { key: 'total', header: heads.total, cell: (purchase) => formatPurchaseCop(purchase.grossTotalCop), align: 'end' },
    { key: 'net', header: heads.net, cell: (purchase) => formatPurchaseCop(purchase.netPayableCop), align: 'end' },
    {
      key: 'status',
      header: heads.status,
      cell: (purchase) => <span className={`${styles.chip} ${purchase.status}`}>{purchaseStatusLabels[purchase.status]}</span>,
    },
  ];
}
