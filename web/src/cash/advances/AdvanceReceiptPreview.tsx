import { formatCop } from '../../core/money/copFormat';
import { PrintPageStyle } from '../../core/print/PrintPageStyle';
import { PrintToolbar } from '../../core/print/PrintToolbar';
import { TendralPrintFooter } from '../../core/print/TendralPrintFooter';
import { TicketDocumentHeader } from '../../core/print/TicketDocumentHeader';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { displayDocumentNumber } from '../legacyIdentity';
import type { AdvanceReceipt } from './advanceForm';
import { advanceReceiptTexts as texts } from './advancePageTexts';
import styles from './AdvancesPage.module.css';

interface AdvanceReceiptPreviewProps {
  branding: TenantBranding;
  tenantName: string;
  receipt: AdvanceReceipt;
}

/** The internal receipt of a recorded advance, printed alone on the 80 mm roll. */
export function AdvanceReceiptPreview({ branding, tenantName, receipt }: AdvanceReceiptPreviewProps) {
  return (
    <section className={`tendral-print-inline ${styles.receiptBlock}`}>
      <PrintToolbar format="ticket" />
      <article className={`print-document ${styles.receipt}`} data-format="ticket" aria-label={`${texts.title} ${receipt.number}`}>
        <PrintPageStyle format="ticket" />
        <TicketDocumentHeader branding={branding} tenantName={tenantName} title={texts.title} number={receipt.number} />
        <p>
          {receipt.customerName} · {displayDocumentNumber(receipt.customerDocument)}
        </p>
        <p>
          {receipt.effectiveOn} · {receipt.paymentMethodName}
        </p>
        <p className={styles.receiptAmount}>
          <strong>{formatCop(receipt.amountCop)}</strong>
        </p>
        <p>{texts.notAnInvoice}</p>
        <TendralPrintFooter />
      </article>
    </section>
  );
}
