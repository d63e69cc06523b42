import { PrintPageStyle } from '../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../core/print/TendralPrintFooter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { formatPurchaseCop, formatPurchaseQuantity } from '../logic/purchaseText';
import type { Purchase } from '../records/purchase';
import { formatReceiptMoment, receiptPaymentLabel, receiptWithholdingLine, receiptWithholdingTotal } from './receiptFormat';
import { receiptTexts as texts } from './receiptTexts';
import styles from './PurchaseReceipt.module.css';
import { VoucherHeader } from './VoucherHeader';

export type PurchaseReceiptFormat = 'ticket' | 'letter';

export interface PurchaseReceiptDocumentProps {
  branding: TenantBranding;
  purchase: Purchase;
  tenantName: string;
  format: PurchaseReceiptFormat;
}

/** The printable receipt of a saved purchase, on the 80 mm roll or a letter page. */
export function PurchaseReceiptDocument({ branding, purchase, tenantName, format }: PurchaseReceiptDocumentProps) {
  const amounts: [string, string][] = [
    [texts.subtotal, formatPurchaseCop(purchase.subtotalCop)],
    [texts.tax, formatPurchaseCop(purchase.taxCop)],
    [texts.grossTotal, formatPurchaseCop(purchase.grossTotalCop)],
    [texts.withholdings, receiptWithholdingTotal(purchase.totalWithholdingCop)],
  ];
  return (
    <article
      className={`print-document purchase-receipt-document ${styles.document}`}
      data-format={format}
      aria-label={texts.title(purchase.number)}
    >
      <PrintPageStyle format={format} />
      <VoucherHeader
        branding={branding}
        tenantName={tenantName}
        logoAlt={texts.logoAlt(tenantName)}
        documentKind={texts.internalDocument}
        heading={texts.documentHeading}
        number={purchase.number}
        moment={formatReceiptMoment(purchase.createdAt)}
      />

      <section className={`print-parties ${styles.parties}`}>
        <div>
          <h3 className={styles.heading}>{texts.supplier}</h3>
          <p>{purchase.supplierName}</p>
          <p>{texts.supplierInvoice(purchase.supplierInvoiceNumber)}</p>
        </div>
        <div>
          <h3 className={styles.heading}>{texts.reception}</h3>
          <p>{purchase.locationName}</p>
          <p>{texts.invoiceDate(purchase.invoiceDate)}</p>
          <p>{texts.deliveredAt(purchase.deliveredAt)}</p>
        </div>
      </section>

      <table className={`print-lines-table purchase-receipt-lines ${styles.lines}`}>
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
          {purchase.lines.map((line) => {
            const code = line.productReference || line.barcode;
            return (
              <tr key={line.id}>
                <td>
                  <span>{line.productName}</span>
                  {code ? <span className={styles.code}>{code}</span> : null}
                </td>
                <td>{formatPurchaseQuantity(line.quantity)}</td>
                <td>{formatPurchaseCop(line.unitCostBeforeTaxCop)}</td>
                <td>{formatPurchaseCop(line.subtotalCop)}</td>
                <td>{formatPurchaseCop(line.taxCop)}</td>
                <td>{formatPurchaseCop(line.totalCop)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>

      <section className={`print-summary ${styles.summary}`}>
        <div className={`print-tax-summary ${styles.payment}`}>
          <p>{texts.paymentLine(receiptPaymentLabel(purchase))}</p>
          {purchase.withholdings.length > 0 ? (
            <ul className={styles.withholdings} aria-label={texts.withholdingsHeading}>
              {purchase.withholdings.map((withholding) => (
                <li key={withholding.id}>{receiptWithholdingLine(withholding)}</li>
              ))}
            </ul>
          ) : (
            <p>{texts.noWithholdings}</p>
          )}
        </div>
        <dl className={styles.amounts}>
          {amounts.map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{value}</dd>
            </div>
          ))}
          <div className={styles.net}>
            <dt>{texts.net}</dt>
            <dd>{formatPurchaseCop(purchase.netPayableCop)}</dd>
          </div>
        </dl>
      </section>

      {purchase.notes ? <p className="print-observations">{texts.observations(purchase.notes)}</p> : null}
      <footer className={`print-document-footer ${styles.footer}`}>
        <p>{texts.audit(purchase.id)}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
