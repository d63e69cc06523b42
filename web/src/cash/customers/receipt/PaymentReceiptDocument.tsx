import { formatCop } from '../../../core/money/copFormat';
import { PrintPageStyle } from '../../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import { formatTaxId } from '../../../core/theme/formatTaxId';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import type { BillingProfile } from '../../../core/records/billingProfile';
import { displayDocumentNumber } from '../../legacyIdentity';
import type { PortfolioPayment } from '../portfolioRecords';
import {
  allocationTimingLabel,
  formatReceiptDateTime,
  isVoidedPayment,
  printedReceiptNumber,
  receiptAddress,
  receiptBusinessName,
  remainingAfter,
  voidedByName,
} from './receiptFormat';
import { receiptTexts as texts } from './receiptTexts';
import styles from './PaymentReceipt.module.css';

export type ReceiptPrintFormat = 'ticket' | 'letter';

export interface PaymentReceiptDocumentProps {
  billingProfile: BillingProfile | null | undefined;
  branding: TenantBranding;
  payment: PortfolioPayment;
  printFormat: ReceiptPrintFormat;
}

/** The printable cash receipt of a portfolio payment, on the 80 mm roll or a letter page. */
export function PaymentReceiptDocument({ billingProfile, branding, payment, printFormat }: PaymentReceiptDocumentProps) {
  const voided = isVoidedPayment(payment);
  const businessName = receiptBusinessName(billingProfile);
  const remaining = remainingAfter(payment);
  const number = printedReceiptNumber(payment);

  return (
    <article
      className={`print-document ${styles.document}`}
      data-format={printFormat}
      data-status={voided ? 'voided' : 'standing'}
      aria-label={`${texts.title} ${payment.receiptNumber || payment.id}`}
    >
      <PrintPageStyle format={printFormat} />
      <header className={`print-document-header ${styles.header}`}>
        {branding.logoUrl ? <img className={styles.logo} src={branding.logoUrl} alt={texts.logoAlt(businessName)} /> : null}
        <div className={`print-issuer ${styles.issuer}`}>
          <strong>{businessName}</strong>
          {billingProfile ? <span>{formatTaxId(billingProfile.taxId, billingProfile.verificationDigit)}</span> : null}
          <span>{receiptAddress(billingProfile, payment.branchName)}</span>
        </div>
        <div className={`print-document-identity ${styles.identity}`}>
          <strong>{texts.documentHeading}</strong>
          <strong className={styles.number}>{number}</strong>
          <span>{formatReceiptDateTime(payment.receivedAt)}</span>
        </div>
      </header>

      <section className={`print-parties ${styles.parties}`}>
        <div>
          <h3 className={styles.heading}>{texts.receivedFrom}</h3>
          <p>{payment.customerName}</p>
          <p>{displayDocumentNumber(payment.customerDocumentNumber)}</p>
        </div>
        <div>
          <h3 className={styles.heading}>{texts.operation}</h3>
          <p>
            {texts.branch} {payment.branchName}
          </p>
          <p>
            {texts.method} {payment.paymentMethodName}
          </p>
        </div>
      </section>

      <section className={styles.amount}>
        <span>{voided ? texts.amountVoided : texts.amountStanding}</span>
        <strong className={styles.amountFigure}>{formatCop(payment.amountCop)}</strong>
      </section>

      <table className={`print-lines-table ${styles.allocations}`}>
        <thead>
          <tr>
            <th scope="col">{voided ? texts.allocationsVoided : texts.allocationsStanding}</th>
            <th scope="col">{texts.allocationAmount}</th>
          </tr>
        </thead>
        <tbody>
          {payment.allocations.map((allocation) => (
            <tr key={allocation.receivableId}>
              <td>
                <strong>{allocation.saleNumber}</strong> <span className={styles.timing}>{allocationTimingLabel(allocation.timing)}</span>
              </td>
              <td>{formatCop(allocation.amountCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>

      {voided ? (
        <section className={styles.voidBlock}>
          <strong>{texts.voidedStamp}</strong>
          <span>{formatReceiptDateTime(payment.voidedAt)}</span>
          <p>
            {texts.voidedBy} {voidedByName(payment)}
          </p>
          <p>
            {texts.voidReason} {payment.voidReason ?? ''}
          </p>
          <p>{texts.voidedHint}</p>
        </section>
      ) : remaining > 0 ? (
        <section className={styles.balance}>
          <span>{texts.remaining}</span>
          <strong>{formatCop(remaining)}</strong>
          <p>{texts.remainingHint}</p>
        </section>
      ) : (
        <section className={styles.balance} data-settled="true">
          <span>{texts.settled}</span>
          <strong>{formatCop(0)}</strong>
          <p>{texts.settledHint}</p>
        </section>
      )}

      {payment.note ? (
        <p className={styles.note}>
          {texts.note} {payment.note}
        </p>
      ) : null}
      <TendralPrintFooter />
    </article>
  );
}
