import { PrintToolbar } from '../../core/print/PrintToolbar';
import { Dialog } from '../../core/ui/Dialog';
import { withBillingProfileDefaults, type DocumentPrintFormat } from '../../settings';
import { SaleDocument } from './SaleDocument';
import type { SaleDocumentInput } from './saleDocumentInput';
import { legalWarning } from './saleDocumentBlocks';
import { saleDocumentTexts as texts } from './saleDocumentTexts';
import styles from './SaleDocumentPreview.module.css';

export interface SaleDocumentPreviewProps extends SaleDocumentInput {
  /** The toolbar's "Cerrar": back to what showed the document. */
  onBack(): void;
  /** The "×" of the dialog and Escape. */
  onClose(): void;
  onPrintFormatChange(format: DocumentPrintFormat): void;
  /** Set while the sale screen invoices a delivery order, whose page lays the dialog out its own way. */
  orderInvoice?: boolean;
}

/** The dialog around a sale's printable document: its legal warning, the print toolbar and the document. */
export function SaleDocumentPreview({ onBack, onClose, onPrintFormatChange, orderInvoice = false, ...input }: SaleDocumentPreviewProps) {
  const warning = legalWarning(input.invoiceType, withBillingProfileDefaults(input.billingProfile));
  return (
    <Dialog
      kicker={texts.previewKicker[input.printFormat]}
      title={texts.previewTitle[input.invoiceType]}
      closeLabel={texts.closeDocument}
      onClose={onClose}
      className={`document-preview-dialog ${styles.dialog}`}
    >
      <div className={styles.content} data-order-invoice={orderInvoice ? 'true' : undefined}>
        <p className={`document-legal-warning ${styles.warning}`} data-incomplete={warning.incomplete ? 'true' : undefined}>
          {warning.text}
        </p>
        <PrintToolbar
          format={input.printFormat}
          onFormatChange={(format) => {
            if (format !== 'label') onPrintFormatChange(format);
          }}
          onClose={onBack}
        />
        <div className={`document-preview-stage ${styles.stage}`}>
          <SaleDocument {...input} />
        </div>
      </div>
    </Dialog>
  );
}
