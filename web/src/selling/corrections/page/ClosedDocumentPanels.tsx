// The panels of documents that this page never changes: electronic invoices, voided documents
// and remittances whose related documents must be reconciled first.
import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { mediumDateTimeText } from '../../../core/dates/spanishDateTexts';
import { formatCop } from '../../../core/money/copFormat';
import type { Sale } from '../../records/sale';
import type { CorrectionContext, SaleCancellationEntry } from '../api/correctionRecords';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import styles from './RemittanceCorrectionsPage.module.css';

export function ElectronicInvoicePanel({ sale, onOpenReturns }: { sale: Sale; onOpenReturns(): void }) {
  return (
    <section className={styles.panel} aria-label={texts.electronicPanel}>
      <h2>{texts.electronicHeading(sale.number)}</h2>
      <p>{texts.electronicNoEdit}</p>
      <p>{texts.electronicNoVoid}</p>
      <div className={styles.panelActions}>
        <button type="button" className="primary-button" onClick={onOpenReturns}>
          {texts.toCreditNote}
        </button>
      </div>
    </section>
  );
}

/** A voided document; the record's lines show only when a void record exists. */
export function VoidedDocumentPanel({ sale, entry }: { sale: Sale; entry: SaleCancellationEntry | undefined }) {
  return (
    <section className={styles.panel} aria-label={texts.voidedPanel}>
      <h2>{sale.number}</h2>
      <strong className={styles.voidStatus}>{sale.status === 'cancelled' ? texts.voided : texts.historicalVoid}</strong>
      {entry?.created_at ? (
        <p>
          {texts.voidedOn} {mediumDateTimeText(bogotaCalendarParts(new Date(entry.created_at)))} {texts.voidedBy} {entry.created_by}
        </p>
      ) : null}
      {entry?.internal_note ? <p>{entry.internal_note}</p> : null}
      <p>{texts.voidedKept}</p>
      {entry?.refund_methods.length ? (
        <ul className={styles.refundList}>
          {entry.refund_methods.map((refund, index) => (
            <li key={index}>{texts.refundLine(refund.method, formatCop(refund.amountCop), refund.reference)}</li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}

export function ProtectedCorrectionPanel({ context, onOpenReturns }: { context: CorrectionContext; onOpenReturns(): void }) {
  return (
    <section className={styles.panel} aria-label={texts.protectedPanel}>
      <h2>{texts.protectedHeading}</h2>
      {context.reason ? <p>{context.reason}</p> : null}
      <div className={styles.panelActions}>
        <button type="button" className="primary-button" onClick={onOpenReturns}>
          {texts.toReturns}
        </button>
      </div>
    </section>
  );
}
