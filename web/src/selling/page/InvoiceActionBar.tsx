import { formatCop } from '../../core/money/copFormat';
import { invoiceTexts } from '../invoiceTexts';
import { computeSaleTotals } from '../logic/saleAllocation';
import type { InvoiceCartLine, SaleDocumentType } from '../records/invoiceCartLine';
import styles from './InvoicePage.module.css';

interface ActionBarProps {
  lines: readonly InvoiceCartLine[];
  documentType: SaleDocumentType;
  canValidate: boolean;
  onValidate(): void;
}

/** The cart's totals for the document type; the invoice discount belongs to the validation, never here. */
export function InvoiceActionBar({ lines, documentType, canValidate, onValidate }: ActionBarProps) {
  const totals = computeSaleTotals(lines, documentType);
  const figures = [
    { label: invoiceTexts.linesLabel, value: String(lines.length), name: 'lines' },
    { label: invoiceTexts.subtotalLabel, value: formatCop(totals.subtotalCop), name: 'subtotal' },
    { label: invoiceTexts.taxLabel, value: formatCop(totals.taxCop), name: 'tax' },
    { label: invoiceTexts.discountsLabel, value: formatCop(totals.totalDiscountCop), name: 'discounts' },
    { label: invoiceTexts.totalLabel, value: formatCop(totals.totalCop), name: 'total' },
  ];
  return (
    <footer className={`invoice-action-bar ${styles.actionBar}`}>
      <dl className={styles.totals}>
        {figures.map((figure) => (
          <div key={figure.name} className={figure.name === 'total' ? styles.grandTotal : undefined} data-total={figure.name}>
            <dt>{figure.label}</dt>
            <dd>{figure.value}</dd>
          </div>
        ))}
      </dl>
      <button type="button" className={`primary-button ${styles.validateButton}`} disabled={!canValidate} onClick={onValidate}>
        {invoiceTexts.validateButton}
      </button>
    </footer>
  );
}
