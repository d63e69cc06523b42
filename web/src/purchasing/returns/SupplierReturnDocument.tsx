import { PrintPageStyle } from '../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../core/print/TendralPrintFooter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { formatPurchaseCop, formatPurchaseQuantity } from '../logic/purchaseText';
import type { PurchaseReceiptFormat } from '../receipt/PurchaseReceiptDocument';
import receiptStyles from '../receipt/PurchaseReceipt.module.css';
import { returnVoucherTexts as texts } from './returnTexts';
import { supplierReturnReasonLabels, type SupplierReturn } from './supplierReturnRecords';
import styles from './SupplierReturns.module.css';
import { VoucherHeader } from '../receipt/VoucherHeader';

export interface SupplierReturnDocumentProps {
  branding: TenantBranding;
  supplierReturn: SupplierReturn;
  tenantName: string;
  format: PurchaseReceiptFormat;
}

/** The amounts the record carries: the optional ones only when the server gave them. */
function voucherAmounts(supplierReturn: SupplierReturn): [string, number][] {
  const { withholdingReversedCop, reconciliationPendingCop, settlementCop } = supplierReturn;
  return [
    [texts.total, supplierReturn.totalCop],
    [texts.payableAdjustment, supplierReturn.accountPayableAdjustmentCop],
    ...(withholdingReversedCop != null ? [[texts.withholdingReversed, withholdingReversedCop] as [string, number]] : []),
    ...(reconciliationPendingCop != null && reconciliationPendingCop > 0 ? [[texts.reconciliationPending, reconciliationPendingCop] as [string, number]] : []),
    ...(settlementCop != null ? [[texts.settlement, settlementCop] as [string, number]] : []),
    [texts.supplierCredit, supplierReturn.supplierCreditCop],
  ];
}

/** The printable voucher of a supplier return, laid out as the purchase receipt. */
export function SupplierReturnDocument({ branding, supplierReturn, tenantName, format }: SupplierReturnDocumentProps) {
  return (
    <article
      className={`print-document purchasing-return-document ${receiptStyles.document}`}
      data-format={format}
      aria-label={texts.documentLabel(supplierReturn.number)}
    >
      <PrintPageStyle format={format} />
      <VoucherHeader
        branding={branding}
        tenantName={tenantName}
        logoAlt={texts.logoAlt(tenantName)}
        documentKind={texts.documentKind}
        heading={texts.documentHeading}
        number={supplierReturn.number}
        moment={supplierReturn.returnedAt}
      />

      <section className={`print-parties ${receiptStyles.parties}`}>
        <div>
          <h3 className={receiptStyles.heading}>{texts.supplier}</h3>
          <p>{supplierReturn.supplierName}</p>
          <p>{texts.purchase(supplierReturn.purchaseNumber)}</p>
        </div>
        <div>
          <h3 className={receiptStyles.heading}>{texts.reason}</h3>
          <p>{supplierReturnReasonLabels[supplierReturn.reason] ?? supplierReturn.reason}</p>
          {supplierReturn.supplierCreditNoteReference ? <p>{texts.creditNote(supplierReturn.supplierCreditNoteReference)}</p> : null}
        </div>
      </section>

      <table className={`print-lines-table ${receiptStyles.lines} ${styles.voucherLines}`}>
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
          {(supplierReturn.lines ?? []).map((line) => (
            <tr key={line.id}>
              <td>
                <span>{line.productName}</span>
                {line.productReference ? <span className={receiptStyles.code}>{line.productReference}</span> : null}
              </td>
              <td>{formatPurchaseQuantity(line.quantity)}</td>
              <td>{formatPurchaseCop(line.totalCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>

      <section className={`print-summary ${receiptStyles.summary}`}>
        <div className={receiptStyles.payment}>
          <p>{texts.stockOut}</p>
          {supplierReturn.notes ? <p>{supplierReturn.notes}</p> : null}
        </div>
        <dl className={receiptStyles.amounts}>
          {voucherAmounts(supplierReturn).map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{formatPurchaseCop(value)}</dd>
            </div>
          ))}
        </dl>
      </section>

      <footer className={`print-document-footer ${receiptStyles.footer}`}>
        <p>{texts.audit(supplierReturn.id)}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
