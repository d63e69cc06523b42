import { useState } from 'react';
import { bogotaCalendarParts } from '../../core/dates/calendarParts';
import { longDateTimeText } from '../../core/dates/spanishDateTexts';
import { formatCop } from '../../core/money/copFormat';
import { formatQuantity } from '../../core/numbers/decimalText';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Dialog } from '../../core/ui/Dialog';
import type { BillingProfile } from '../../settings';
import type { Sale } from '../records/sale';
import type { SaleDocumentCustomer } from './saleDocumentInput';
import { saleDetailTexts as texts } from './saleDetailTexts';
import { SavedSaleDocumentDialog } from './SavedSaleDocumentDialog';
import styles from './SaleDetailDialog.module.css';

export interface SaleDetailDialogProps {
  /** Without it the sale can be read but not printed. */
  billingProfile?: BillingProfile;
  branding: TenantBranding;
  customer?: SaleDocumentCustomer;
  onClose(): void;
  sale: Sale;
}

function soldAtText(soldAt: string): string {
  const instant = new Date(soldAt);
  return Number.isNaN(instant.getTime()) ? '' : longDateTimeText(bogotaCalendarParts(instant));
}

/** A saved sale read from a report or an account: who, when, where, its totals and lines; it can open the printable document. */
export function SaleDetailDialog({ billingProfile, branding, customer, onClose, sale }: SaleDetailDialogProps) {
  const [showingDocument, setShowingDocument] = useState(false);
  if (showingDocument && billingProfile) {
    return (
      <SavedSaleDocumentDialog billingProfile={billingProfile} branding={branding} customer={customer} sale={sale} onClose={() => setShowingDocument(false)} />
    );
  }
  const cancelled = sale.status === 'cancelled';
  const summary: [string, string][] = [
    [texts.customer, texts.pair(sale.customerName, sale.customerDocumentNumber)],
    [texts.date, soldAtText(sale.soldAt)],
    [texts.branchAndLocation, texts.pair(sale.branchName, sale.locationName)],
    [texts.seller, sale.sellerName],
    [texts.recordedBy, sale.createdByName || texts.unnamedOperator],
    [texts.listAndPayment, texts.pair(sale.priceListName, sale.paymentMethodName)],
  ];
  const totals: [string, string][] = [
    ...(sale.lineDiscountCop > 0 ? [[texts.lineDiscount, texts.discount(formatCop(sale.lineDiscountCop))] as [string, string]] : []),
    ...(sale.invoiceDiscountCop > 0 ? [[texts.invoiceDiscount, texts.discount(formatCop(sale.invoiceDiscountCop))] as [string, string]] : []),
    [texts.subtotal, formatCop(sale.subtotalCop)],
    [texts.tax, formatCop(sale.taxCop)],
    [texts.total, formatCop(sale.totalCop)],
  ];
  return (
    <Dialog
      kicker={cancelled ? texts.kicker.cancelled : texts.kicker.standing}
      title={sale.number}
      closeLabel={texts.closeLabel}
      onClose={onClose}
      className={`sale-detail-dialog ${styles.dialog}`}
      footer={
        <>
          <button type="button" className="secondary-button" onClick={onClose}>
            {texts.close}
          </button>
          {billingProfile ? (
            <button type="button" className="primary-button" onClick={() => setShowingDocument(true)}>
              {texts.openDocument[sale.documentType]}
            </button>
          ) : null}
        </>
      }
    >
      {cancelled ? (
        <p role="status" className={styles.cancelled}>
          {texts.cancelledNotice}
        </p>
      ) : null}
      {sale.documentType === 'electronic' ? <p className={styles.notice}>{texts.electronicNotice}</p> : null}
      <dl className={styles.summary}>
        {summary.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <dl className={styles.totals}>
        {totals.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <ul className={styles.lines} aria-label={texts.linesLabel}>
        {sale.lines.map((line) => (
          <li key={line.lineNumber}>
            <div>
              <strong>{line.productName}</strong>
              <span>{texts.pair(line.productReference, line.barcode)}</span>
            </div>
            <span>{texts.quantityTimesPrice(formatQuantity(line.quantity), formatCop(line.unitPriceCop))}</span>
            <strong>{formatCop(line.lineTotalCop)}</strong>
          </li>
        ))}
      </ul>
    </Dialog>
  );
}
