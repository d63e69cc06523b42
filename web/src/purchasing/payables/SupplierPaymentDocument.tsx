import { PrintPageStyle } from '../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../core/print/TendralPrintFooter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchaseReceiptFormat } from '../receipt/PurchaseReceiptDocument';
import receiptStyles from '../receipt/PurchaseReceipt.module.css';
import type { SupplierPayment } from './payableRecords';
import styles from './SupplierPaymentDocument.module.css';
import { paymentVoucherTexts as texts } from './payablesTexts';
import { VoucherHeader } from '../receipt/VoucherHeader';

export interface SupplierPaymentDocumentProps {
  branding: TenantBranding;
  payment: SupplierPayment;
  tenantName: string;
  format: PurchaseReceiptFormat;
}

/** The printable disbursement voucher of a supplier payment; it shares the purchase receipt's look. */
export function SupplierPaymentDocument({ branding, payment, tenantName, format }: SupplierPaymentDocumentProps) {
  return (
    <article
      className={`print-document purchasing-payment-document ${receiptStyles.document} ${styles.document}`}
      data-format={format}
      aria-label={texts.title(payment.number)}
    >
      <PrintPageStyle format={format} />
      <VoucherHeader
        branding={branding}
        tenantName={tenantName}
        logoAlt={texts.logoAlt(tenantName)}
        documentKind={texts.documentKind}
        heading={texts.documentHeading}
        number={payment.number}
        moment={payment.paidAt}
      />

      <section className={`print-parties ${receiptStyles.parties}`}>
        <div>
          <h3 className={receiptStyles.heading}>{texts.paidTo}</h3>
          <p>{payment.supplierName}</p>
          <p>{payment.supplierIdentificationNumber}</p>
        </div>
        <div>
          <h3 className={receiptStyles.heading}>{texts.method}</h3>
          <p>{payment.paymentMethodName}</p>
          {payment.reference ? <p>{texts.reference(payment.reference)}</p> : null}
        </div>
      </section>

      <table className={`print-lines-table ${styles.lines}`}>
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
          {payment.applications.map((application) => (
            <tr key={application.payableId}>
              <td>{application.supplierInvoiceNumber}</td>
              <td>{application.purchaseNumber}</td>
              <td>{formatPurchaseCop(application.amountCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>

      <section className={`print-summary ${receiptStyles.summary}`}>
        <div className={`print-tax-summary ${receiptStyles.payment}`}>
          <p>{texts.appliedByAge}</p>
          {payment.notes ? <p>{payment.notes}</p> : null}
        </div>
        <dl className={receiptStyles.amounts}>
          <div className={receiptStyles.net}>
            <dt>{texts.valuePaid}</dt>
            <dd>{formatPurchaseCop(payment.valueCop)}</dd>
          </div>
        </dl>
      </section>

      <footer className={`print-document-footer ${receiptStyles.footer}`}>
        <p>{texts.audit(payment.id)}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
