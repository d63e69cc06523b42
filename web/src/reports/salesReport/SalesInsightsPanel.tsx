import { memo, useMemo, useState } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { Table, type TableColumn } from '../../core/ui';
import { formatCount } from './figureText';
import type { SoldProduct } from './soldFigures';
import type { SalesReportStockProduct } from './salesReportRecords';
import { salesReportTexts } from './salesReportTexts';
import { stockAlerts, type StockAlert } from './stockAlerts';
import styles from './SalesReportPage.module.css';

const texts = salesReportTexts.insights;
const topProductCount = 5;
const topAlertCount = 3;

interface SalesInsightsPanelProps {
  soldProducts: readonly SoldProduct[];
  /** Null until the stock arrives or after it failed. */
  inventory: readonly SalesReportStockProduct[] | null;
  inventoryError: string | null;
  onReloadInventory(): void;
}

function stockText(productId: string, stockById: Map<string, SalesReportStockProduct> | null, inventoryError: string | null): string {
  if (inventoryError) return salesReportTexts.unavailable;
  if (!stockById) return salesReportTexts.figureLoading;
  const product = stockById.get(productId);
  return product ? formatCount(product.stock) : texts.noActiveReference;
}

function soldColumns(stockById: Map<string, SalesReportStockProduct> | null, inventoryError: string | null): TableColumn<SoldProduct>[] {
  return [
    { key: 'product', header: texts.product, cell: (product) => product.name },
    { key: 'quantity', header: texts.quantitySold, cell: (product) => formatCount(product.quantity) },
    { key: 'value', header: texts.valueSold, cell: (product) => formatCop(product.valueCop) },
    { key: 'stock', header: texts.currentStock, cell: (product) => stockText(product.productId, stockById, inventoryError) },
  ];
}

function AlertDetail({ alert, onClose }: { alert: StockAlert; onClose(): void }) {
  const { product } = alert;
  const title = texts.detailTitle(product.name);
  return (
    <section className={styles.alertDetail} aria-label={title}>
      <strong>{title}</strong>
      <p>{texts.detailLine(product.reference || texts.noReference, formatCount(product.stock), formatCount(product.lowStockThreshold))}</p>
      <button type="button" className="secondary-button" onClick={onClose}>
        {texts.closeDetail}
      </button>
    </section>
  );
}

/** Best sellers against current stock, the stock alerts and the status of the stock read. */
function SalesInsights({ soldProducts, inventory, inventoryError, onReloadInventory }: SalesInsightsPanelProps) {
  const [allProducts, setAllProducts] = useState(false);
  const [allAlerts, setAllAlerts] = useState(false);
  const [detailId, setDetailId] = useState<string | null>(null);
  const stockById = useMemo(() => (inventory ? new Map(inventory.map((product) => [product.id, product])) : null), [inventory]);
  const alerts = useMemo(() => (inventory && !inventoryError ? stockAlerts(inventory) : []), [inventory, inventoryError]);
  const outCount = alerts.filter((alert) => alert.status === 'out').length;
  const productsShown = allProducts ? soldProducts : soldProducts.slice(0, topProductCount);
  const alertsShown = allAlerts ? alerts : alerts.slice(0, topAlertCount);
  const detail = alerts.find((alert) => alert.product.id === detailId);

  return (
    <section className={styles.insights} data-testid="sales-insights" aria-label={texts.label}>
      <div className={styles.insightCard}>
        <h2>{texts.topTitle}</h2>
        <p className={styles.muted}>{texts.topLead}</p>
        <Table
          columns={soldColumns(stockById, inventoryError)}
          rows={productsShown}
          rowKey={(product) => product.productId}
          rowAttributes={(product) => ({ 'data-product-id': product.productId })}
          className={styles.topTable}
          empty={<p>{texts.noProducts}</p>}
        />
        {soldProducts.length > topProductCount ? (
          <button type="button" className="secondary-button" onClick={() => setAllProducts((value) => !value)}>
            {allProducts ? texts.showTopProducts : texts.showAllProducts}
          </button>
        ) : null}
      </div>

      {alerts.length > 0 ? (
        <div className={styles.insightCard}>
          <h2>{texts.alertsTitle}</h2>
          <p className={styles.muted}>{texts.alertsLead}</p>
          <p>{texts.alertsCount(outCount, alerts.length - outCount)}</p>
          <ul className={styles.alerts}>
            {alertsShown.map((alert) => (
              <li key={alert.product.id} data-status={alert.status}>
                <div>
                  <strong>{alert.product.name}</strong>
                  <small>
                    {alert.status === 'out'
                      ? texts.noStock
                      : texts.lowStock(formatCount(alert.product.stock), formatCount(alert.product.lowStockThreshold))}
                  </small>
                </div>
                <button type="button" className="secondary-button" onClick={() => setDetailId(alert.product.id)}>
                  {texts.seeDetail}
                </button>
                <span className={styles.badge} data-status={alert.status}>
                  {alert.status === 'out' ? texts.outBadge : texts.lowBadge}
                </span>
              </li>
            ))}
          </ul>
          {alerts.length > topAlertCount ? (
            <button type="button" className="secondary-button" onClick={() => setAllAlerts((value) => !value)}>
              {allAlerts ? texts.showTopAlerts : texts.showAllAlerts}
            </button>
          ) : null}
          {detail ? <AlertDetail alert={detail} onClose={() => setDetailId(null)} /> : null}
          <button type="button" className="secondary-button" onClick={onReloadInventory}>
            {texts.refreshInventory}
          </button>
        </div>
      ) : null}

      <div className={styles.statusLine} role="status">
        {inventoryError ? (
          <>
            <span>{texts.inventoryError(inventoryError)}</span>
            <button type="button" className="secondary-button" onClick={onReloadInventory}>
              {texts.retryInventory}
            </button>
          </>
        ) : inventory === null ? (
          <span>{texts.inventoryLoading}</span>
        ) : (
          <span>{texts.expiryNote}</span>
        )}
      </div>
    </section>
  );
}

// Drawn again only when its figures or the stock change, not when the page draws for anything else.
export const SalesInsightsPanel = memo(SalesInsights);
