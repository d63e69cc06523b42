import { useState } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { Field } from '../../core/ui/Field';
import { displayDocumentNumber } from '../../cash';
import type { BillingProfile } from '../../settings';
import type { SaleTotals } from '../records/sale';
import type { Customer } from '../records/customer';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import { validationTexts as texts } from './validationTexts';
import styles from './InvoiceValidationDialog.module.css';

export interface ReviewColumnProps {
  billingProfile: BillingProfile;
  invoiceType: SaleDocumentType;
  branchName: string;
  locationName: string;
  sellerName: string;
  priceListName: string;
  customer: Customer;
  lineCount: number;
  totals: SaleTotals;
  invoiceDiscountPercent: number;
  onInvoiceDiscount(value: number): void;
}

/** The sale as it will be saved: document, place, people, amounts and the discount on the whole invoice. */
export function ReviewColumn(props: ReviewColumnProps) {
  const { totals } = props;
  // The percent stays as typed ("5.") while the stored value is the clamped number.
  const [discountText, setDiscountText] = useState<string | null>(null);
  const documentValue =
    props.invoiceType === 'electronic'
      ? texts.electronicDocument(props.billingProfile.electronicPrefix)
      : texts.remittanceDocument(props.billingProfile.remittancePrefix);
  const rows: [string, string][] = [
    [texts.documentLabel, documentValue],
    [texts.branchLabel, props.branchName],
    [texts.locationLabel, props.locationName],
    [texts.sellerLabel, props.sellerName],
    [texts.priceListLabel, props.priceListName],
    [texts.customerLabel, texts.customerValue(props.customer.name, displayDocumentNumber(props.customer.documentNumber))],
    [texts.productsLabel, texts.productsValue(props.lineCount)],
    [texts.grossLabel, formatCop(totals.grossTotalCop)],
  ];
  return (
    <dl className={`invoice-review-list ${styles.review}`}>
      {rows.map(([label, value]) => (
        <div key={label} className={styles.reviewRow}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
      <div className={styles.reviewRow}>
        <dt>{texts.discountsLabel}</dt>
        <dd className={styles.reviewFigures}>
          <span>
            {texts.lineDiscountLabel} <strong>{texts.minus(totals.lineDiscountCop)}</strong>
          </span>
          <span className={styles.invoiceDiscount}>
            <Field label={texts.invoiceDiscountLabel} className={styles.percentField}>
              {(control) => (
                <input
                  {...control}
                  type="number"
                  min={0}
                  max={100}
                  step={0.01}
                  aria-label={texts.invoiceDiscountAria}
                  value={discountText ?? String(props.invoiceDiscountPercent)}
                  onChange={(event) => {
                    setDiscountText(event.target.value);
                    props.onInvoiceDiscount(event.target.value === '' ? 0 : Number(event.target.value));
                  }}
                  onBlur={() => setDiscountText(null)}
                />
              )}
            </Field>
            <span>%</span>
            <strong data-figure="invoice-discount">{texts.minus(totals.invoiceDiscountCop)}</strong>
          </span>
        </dd>
      </div>
      <div className={styles.reviewRow}>
        <dt>{texts.totalsLabel}</dt>
        <dd className={styles.reviewFigures}>
          <span>
            {texts.subtotalLabel} <strong>{formatCop(totals.subtotalCop)}</strong>
          </span>
          <span>
            {texts.taxLabel} <strong>{formatCop(totals.taxCop)}</strong>
          </span>
          <span className={styles.reviewTotal} data-figure="total">
            {texts.totalLabel} <strong>{formatCop(totals.totalCop)}</strong>
          </span>
        </dd>
      </div>
    </dl>
  );
}
