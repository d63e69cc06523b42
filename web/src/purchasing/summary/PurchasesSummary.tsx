import { useEffect, useRef, useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { formatPurchaseCop, todayInBogota } from '../logic/purchaseText';
import { purchaseStatusLabels, type Purchase } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { PurchaseReceiptDialog } from '../receipt/PurchaseReceiptDialog';
import { WithholdingRemittanceReview } from '../remittance/WithholdingRemittanceReview';
import { purchaseListFor, type FirstPurchaseList } from './firstPurchaseList';
import { currentMonthPeriod, purchaseFigures, purchasesInPeriod } from './purchasesInPeriod';
import { downloadPurchasesWorkbook } from './purchasesWorkbook';
import { summaryTexts as texts } from './summaryTexts';
import styles from './PurchasesSummary.module.css';
import { DateInput } from '../../core/ui';

export interface PurchasesSummaryProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  isDirection: boolean;
  tenantId: string;
  tenantName: string;
  /** The starting list, sent by the frame together with this bootstrap. */
  firstPurchaseList?: FirstPurchaseList;
}

/** "Resumen de compras": the purchases of a period, their sums, their workbook and their withholdings' declarations. */
export function PurchasesSummary({ bootstrap, branding, isDirection, tenantId, tenantName, firstPurchaseList }: PurchasesSummaryProps) {
  const [period, setPeriod] = useState(() => currentMonthPeriod(todayInBogota()));
  const [supplierId, setSupplierId] = useState('');
  const [opened, setOpened] = useState<Purchase | null>(null);
  // The list sent ahead answers only the loads of the bootstrap it came with while the period
  // and supplier are still the starting ones; once either changed, every load asks the server.
  const start = useRef({ bootstrap, period, filtersChanged: false });
  useEffect(() => {
    if (period !== start.current.period || supplierId !== '') start.current.filtersChanged = true;
  }, [period, supplierId]);
  // A new bootstrap means purchases changed somewhere, so it reloads the list as well.
  const { data, error } = useRemoteData(
    (signal) => {
      const starting = start.current.bootstrap === bootstrap && !start.current.filtersChanged;
      return purchaseListFor(tenantId, { from: period.from, supplierId, to: period.to }, signal, starting ? firstPurchaseList : undefined);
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
        {purchases.length > 0 ? (
          <div className={styles.tableBox}>
            <table className={styles.table}>
              <caption className="visually-hidden">{texts.tableCaption}</caption>
              <thead>
                <tr>
                  {texts.columns.map((column) => (
                    <th key={column} scope="col">
                      {column}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {purchases.map((purchase) => (
                  <tr key={purchase.id}>
                    <td data-label={texts.columns[0]}>{purchase.invoiceDate}</td>
                    <td data-label={texts.columns[1]}>
                      <button type="button" className={styles.link} onClick={() => setOpened(purchase)}>
                        {texts.openPurchase(purchase.number)}
                      </button>
                    </td>
                    <td data-label={texts.columns[2]}>{purchase.supplierName}</td>
                    <td data-label={texts.columns[3]}>{purchase.supplierInvoiceNumber}</td>
                    <td data-label={texts.columns[4]} data-align="end">
                      {purchase.lineCount}
                    </td>
                    <td data-label={texts.columns[5]} data-align="end">
                      {formatPurchaseCop(purchase.grossTotalCop)}
                    </td>
                    <td data-label={texts.columns[6]} data-align="end">
                      {formatPurchaseCop(purchase.netPayableCop)}
                    </td>
                    <td data-label={texts.columns[7]}>
                      <span className={`${styles.chip} ${purchase.status}`}>{purchaseStatusLabels[purchase.status]}</span>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        ) : shownError === null && data ? (
          <div className={styles.empty}>
            <strong>{texts.emptyTitle}</strong>
            <p>{texts.emptyText}</p>
          </div>
        ) : null}
      </section>
      {purchases.map((purchase) => (
        <WithholdingRemittanceReview key={purchase.id} isDirection={isDirection} purchase={purchase} tenantId={tenantId} />
      ))}
      {opened ? <PurchaseReceiptDialog branding={branding} purchase={opened} tenantName={tenantName} onClose={() => setOpened(null)} /> : null}
    </div>
  );
}
