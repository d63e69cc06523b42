import type { Purchase } from '../records/purchase';
import { remittanceTexts as texts } from './remittanceTexts';
import { WithholdingRemittanceForm } from './WithholdingRemittanceForm';
import styles from './Remittance.module.css';

export interface WithholdingRemittanceReviewProps {
  isDirection: boolean;
  purchase: Purchase;
  tenantId: string;
}

/** The declarations of one purchase's withholdings; a purchase without withholdings shows nothing. */
export function WithholdingRemittanceReview({ isDirection, purchase, tenantId }: WithholdingRemittanceReviewProps) {
  if (purchase.withholdings.length === 0) return null;
  return (
    <details className={styles.review}>
      <summary>{texts.reviewTitle(purchase.number)}</summary>
      <p className={styles.lead}>{texts.reviewLead}</p>
      {purchase.withholdings.map((withholding) => (
        <WithholdingRemittanceForm key={withholding.id} isDirection={isDirection} tenantId={tenantId} withholding={withholding} />
      ))}
    </details>
  );
}
