import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchasingProduct } from '../records/purchasingBootstrap';
import { entryTexts } from './entryTexts';
import { costChange } from './purchaseLines';
import styles from './PurchaseEntry.module.css';

/** "Último costo": the selected product's last cost and how the typed cost moves from it. */
export function LastCostBox({ product, typedCostCop }: { product: PurchasingProduct | null; typedCostCop: number }) {
  const change = costChange(product, typedCostCop);
  return (
    <div className={styles.lastCost} role="group" aria-label={entryTexts.lastCost}>
      <span className={styles.label}>{entryTexts.lastCost}</span>
      <strong>{formatPurchaseCop(product?.costPriceCop ?? 0)}</strong>
      {change.kind === 'none' ? <small className={styles.muted}>{entryTexts.previousReference}</small> : null}
      {change.kind === 'same' ? <small className={styles.muted}>{entryTexts.unchanged}</small> : null}
      {change.kind === 'rose' ? <small className={styles.rose}>{entryTexts.rose(formatPurchaseCop(change.differenceCop))}</small> : null}
      {change.kind === 'fell' ? <small className={styles.fell}>{entryTexts.fell(formatPurchaseCop(change.differenceCop))}</small> : null}
    </div>
  );
}
