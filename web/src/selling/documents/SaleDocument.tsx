import { formatCop } from '../../core/money/copFormat';
import { formatQuantity } from '../../core/numbers/decimalText';
import { PrintPageStyle } from '../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../core/print/TendralPrintFooter';
import { withBillingProfileDefaults } from '../../settings';
import { allocateSaleLines, effectiveTaxRate } from '../logic/saleAllocation';
import type { SaleDocumentInput } from './saleDocumentInput';
import {
  formatDocumentPercent,
  formatSoldAt,
  issuerLines,
  joinPresent,
  numberingLines,
  paymentKind,
  printedPaymentLine,
  vatSummaryRows,
  vatSummaryText,
} from './saleDocumentBlocks';
import { saleDocumentTexts as texts } from './saleDocumentTexts';
import styles from './SaleDocument.module.css';

/** The printable document of a saved sale, as an 80 mm ticket or a letter page. */
export function SaleDocument(input: SaleDocumentInput) {
  const { branding, customer, invoiceType, lines, observations, printFormat, sale } = input;
  const profile = withBillingProfileDefaults(input.billingProfile);
  const issuer = issuerLines(profile);
  const electronic = invoiceType === 'electronic';
  const allocated = allocateSaleLines(lines, invoiceType, sale.invoiceDiscountPercent);
  const customerAddress = joinPresent([customer.address, customer.city, customer.country]);
  const customerContact = joinPresent([customer.phone, customer.email]);
  const numbering = numberingLines(profile);
  const footer = profile.documentFooter.trim() === '' ? texts.defaultFooter : profile.documentFooter;

  return (
    <article className={`print-document ${styles.document}`} data-format={printFormat}>
      {sale.status === 'cancelled' ? <p className={styles.cancelled}>{texts.cancelledHeading}</p> : null}
      <PrintPageStyle format={printFormat} />

      <header className={`print-document-header ${styles.header}`}>
        {branding.logoUrl ? <img className={styles.logo} src={branding.logoUrl} alt={texts.logoAlt(issuer.name)} /> : null}
        <div className={`print-issuer ${styles.issuer}`}>
          <strong>{issuer.name}</strong>
          {issuer.lines.map((line) => (
            <span key={line}>{line}</span>
          ))}
        </div>
        <div className={`print-document-identity ${styles.identity}`}>
          <strong>{texts.documentName[invoiceType]}</strong>
          <strong className={styles.number}>{sale.number}</strong>
          <span>{formatSoldAt(sale.soldAt)}</span>
        </div>
      </header>

      {electronic ? <p className={`print-draft-banner ${styles.draftBanner}`}>{texts.draftBanner}</p> : null}

      <section className={`print-parties ${styles.parties}`}>
        <div>
          <h3 className={styles.partyHeading}>{texts.customerHeading}</h3>
          <p>{customer.name}</p>
          <p>{texts.customerDocument(customer.documentNumber)}</p>
          {customerAddress ? <p>{customerAddress}</p> : null}
          {customerContact ? <p>{customerContact}</p> : null}
        </div>
        <div>
          <h3 className={styles.partyHeading}>{texts.operationHeading}</h3>
          <p>{texts.branch(input.branchName)}</p>
          <p>{texts.location(input.locationName)}</p>
          <p>{texts.seller(input.sellerName)}</p>
          <p>{texts.payment(paymentKind(sale), input.paymentMethod)}</p>
          {sale.payments.map((payment, index) => (
            <p key={index} className="printed-payment">
              {printedPaymentLine(payment)}
            </p>
          ))}
        </div>
      </section>

      <table className="print-lines-table">
        <thead>
          <tr>
            <th scope="col">{texts.columns.product}</th>
            <th scope="col">{texts.columns.quantity}</th>
            <th scope="col">{texts.columns.unitPrice}</th>
            <th scope="col">{texts.columns.discount}</th>
            <th scope="col">{texts.columns.tax}</th>
            <th scope="col">{texts.columns.total}</th>
          </tr>
        </thead>
        <tbody>
          {allocated.map(({ line, totalCop }, index) => (
            <tr key={index}>
              <td>
                <strong>{line.product.name}</strong>
                <span className={styles.codes}>{texts.productCodes(line.product.reference, line.product.barcode)}</span>
              </td>
              <td>{formatQuantity(line.quantity)}</td>
              <td>{formatCop(line.unitPriceCop)}</td>
              <td>{formatDocumentPercent(line.discountPercent)}</td>
              <td>{formatDocumentPercent(effectiveTaxRate(invoiceType, line.product.taxRate))}</td>
              <td className={styles.amount}>{formatCop(totalCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>

      <section className={`print-summary ${styles.summary}`}>
        <div className={styles.vatSummary}>
          {vatSummaryRows(lines, invoiceType, sale.invoiceDiscountPercent).map((row) => (
            <p key={row.rate}>{vatSummaryText(row)}</p>
          ))}
        </div>
        <dl className={styles.totals}>
          {sale.lineDiscountCop > 0 ? (
            <div>
              <dt>{texts.lineDiscount}</dt>
              <dd>{texts.discountAmount(formatCop(sale.lineDiscountCop))}</dd>
            </div>
          ) : null}
          {sale.invoiceDiscountCop > 0 ? (
            <div>
              <dt>{texts.invoiceDiscount}</dt>
              <dd>{texts.discountAmount(formatCop(sale.invoiceDiscountCop))}</dd>
            </div>
          ) : null}
          <div>
            <dt>{texts.subtotal}</dt>
            <dd>{formatCop(sale.subtotalCop)}</dd>
          </div>
          <div>
            <dt>{texts.tax}</dt>
            <dd>{formatCop(sale.taxCop)}</dd>
          </div>
          <div className={styles.grandTotal}>
            <dt>{texts.total}</dt>
            <dd>{formatCop(sale.totalCop)}</dd>
          </div>
        </dl>
      </section>

      {observations.trim() !== '' ? (
        <p className="print-observations">
          <strong>{texts.observations}</strong> {observations}
        </p>
      ) : null}

      {electronic ? (
        <section className={`print-electronic-status ${styles.electronicStatus}`}>
          <div className={styles.qrSquare}>
            {texts.qrSquare.map((word) => (
              <span key={word}>{word}</span>
            ))}
          </div>
          <div className={styles.statusText}>
            <p>{texts.cufePending}</p>
            <p>{numbering.resolution}</p>
            <p>{numbering.range}</p>
            <p>{texts.software}</p>
          </div>
        </section>
      ) : (
        <section className={`print-delivery-signatures ${styles.signatures}`}>
          {[texts.deliveredBy, texts.receivedBy].map(([title, hint]) => (
            <div key={title} className={styles.signatureBox}>
              <strong>{title}</strong>
              <span>{hint}</span>
            </div>
          ))}
        </section>
      )}

      <footer className="print-document-footer">
        <p className={styles.closing}>{footer}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
