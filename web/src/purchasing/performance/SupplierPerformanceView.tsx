import { useRemoteData } from '../../core/ui/useRemoteData';
import { formatPurchaseCop } from '../logic/purchaseText';
import { useFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { performanceFigures, performanceTexts as texts, rankSuppliers } from './performanceText';
import { getSupplierPerformance, supplierPerformancePath } from './supplierPerformanceApi';
import type { SupplierPerformance } from './supplierPerformanceRecords';
import styles from './SupplierPerformance.module.css';

export interface SupplierPerformanceViewProps {
  bootstrap: PurchasingBootstrap;
  tenantId: string;
  /** The starting ranking, sent by the page together with this bootstrap. */
  firstRead?: FirstViewRead<SupplierPerformance[]>;
}

const noTopics = [] as const;

/** The suppliers ranked by what the shop bought from them, with the server's measures. */
export function SupplierPerformanceView({ bootstrap, tenantId, firstRead }: SupplierPerformanceViewProps) {
  // Follows the frame's reference data, which reloads on every announced change; a failed
  // reload keeps the ranking shown.
  const read = useFirstViewRead(firstRead);
  const { data, error } = useRemoteData((signal) => read(supplierPerformancePath, () => getSupplierPerformance(tenantId, signal)), [bootstrap, tenantId], {
    tenantId,
    topics: noTopics,
  });
  const suppliers = data ? rankSuppliers(data) : [];
  return (
    <div className={styles.view}>
      <header className={styles.heading}>
        <h2>{texts.heading}</h2>
        <p>{texts.lead}</p>
      </header>
      {error !== null ? (
        <p className={styles.alert} role="alert">
          {error || texts.loadFailure}
        </p>
      ) : null}
      {data && suppliers.length === 0 ? <p className={styles.empty}>{texts.empty}</p> : null}
      <ol className={styles.cards}>
        {suppliers.map((supplier, index) => (
          <li key={supplier.supplierId} className={styles.card} aria-label={supplier.supplierName}>
            <div className={styles.cardHead}>
              <span className={styles.rank}>{texts.rank(index + 1)}</span>
              <div>
                <strong>{supplier.supplierName}</strong>
                <p>{texts.purchases(supplier.purchaseCount, formatPurchaseCop(supplier.averagePurchaseCop))}</p>
              </div>
              <strong className={styles.total}>{formatPurchaseCop(supplier.totalPurchasedCop)}</strong>
            </div>
            <dl className={styles.figures}>
              {performanceFigures(supplier).map(([label, value]) => (
                <div key={label}>
                  <dt>{label}</dt>
                  <dd>{value}</dd>
                </div>
              ))}
            </dl>
          </li>
        ))}
      </ol>
    </div>
  );
}
