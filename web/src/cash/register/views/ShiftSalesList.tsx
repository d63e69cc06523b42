import { formatCop } from '../../../core/money/copFormat';
import type { CashDocument } from '../../../core/records/cashRecords';
import { cashRegisterTexts } from '../cashRegisterTexts';
import styles from './RegisterFlows.module.css';

const texts = cashRegisterTexts.salesList;

/** The shift's sale documents, folded away until the operator wants them. */
export function ShiftSalesList({ documents }: { documents: readonly CashDocument[] }) {
  return (
    <details className={styles.salesList}>
      <summary>{texts.summary(documents.length)}</summary>
      {documents.length === 0 ? (
        <p>{texts.empty}</p>
      ) : (
        <ul>
          {documents.map((document) => (
            <li key={document.id}>
              <strong>{document.number}</strong>
              <span>
                {document.documentType === 'electronic' ? texts.electronic : texts.remittance} · {document.customerName}
              </span>
              <span>{document.paymentMethodName}</span>
              <strong>{formatCop(document.totalCop)}</strong>
            </li>
          ))}
        </ul>
      )}
    </details>
  );
}
