import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { shownQuantity } from '../logic/shownQuantity';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { printTexts as texts } from './printTexts';
import styles from './PackageLabel.module.css';

export interface PackageLabelProps {
  order: DeliveryOrder;
  packageNumber: number;
  brandName: string;
  branding: TenantBranding;
}

function addressOf(order: DeliveryOrder): string {
  return order.city ? `${order.address}, ${order.city}` : order.address;
}

/** The label stuck on one package: who it goes to and what it holds. It sets no page size. */
export function PackageLabel({ order, packageNumber, brandName, branding }: PackageLabelProps) {
  const packageCount = order.packages.length;
  const contents = order.packages.find((candidate) => candidate.number === packageNumber)?.contents ?? [];
  const productNames = new Map(order.lines.map((line) => [line.lineId, line.productName]));
  return (
    <div className={`delivery-print-document ${styles.document}`} data-format="label" aria-label={texts.labelName(packageNumber, packageCount)}>
      <article className={styles.label}>
        <header className={styles.brand}>
          {branding.logoUrl ? <img src={branding.logoUrl} alt="" /> : null}
          <strong>{brandName}</strong>
        </header>
        <p className={styles.kicker}>{texts.labelKicker}</p>
        <h3 className={styles.heading}>{texts.labelHeading(packageNumber, packageCount)}</h3>
        <p className={styles.order}>{texts.orderNumber(order.number)}</p>
        <section className={styles.recipient}>
          <span>{texts.recipient}</span>
          <strong className={styles.customer}>{order.customerName}</strong>
          <span>{addressOf(order)}</span>
          <span>{texts.phone(order.customerPhone)}</span>
        </section>
        <section className={styles.contents}>
          <span>{texts.contents}</span>
          <ul>
            {contents.map((item) => (
              <li key={item.lineId}>
                <span>{productNames.get(item.lineId) ?? ''}</span>
                <span className={styles.quantity}>{texts.itemQuantity(shownQuantity(item.quantity))}</span>
              </li>
            ))}
          </ul>
        </section>
      </article>
    </div>
  );
}
