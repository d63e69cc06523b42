import { useId, useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { PortfolioPayment } from '../portfolioRecords';
import { portfolioDateText } from './portfolioDates';
import { portfolioTexts } from './portfolioTexts';
import styles from './Portfolio.module.css';

const texts = portfolioTexts.history;
// The latest payments fit beside the list; the rest wait behind the toggle.
const latestShown = 8;

function standingText(payment: PortfolioPayment): string {
  if (payment.status === 'voided') return texts.voided;
  const remaining = payment.remainingBalanceAfterCop ?? 0;
  return remaining > 0 ? texts.remaining(formatCop(remaining)) : texts.settled;
}

export interface PaymentHistoryProps {
  payments: readonly PortfolioPayment[];
  totalCollectedCop: number;
  onOpenReceipt(payment: PortfolioPayment): void;
}

/** The payments received, in the server's order, each opening its receipt. */
export function PaymentHistory({ payments, totalCollectedCop, onOpenReceipt }: PaymentHistoryProps) {
  const [showAll, setShowAll] = useState(false);
  const headingId = useId();
  const shown = showAll ? payments : payments.slice(0, latestShown);
  return (
    <section className={styles.card} aria-labelledby={headingId}>
      <p className="page-kicker">{texts.kicker}</p>
      <div className={styles.historyHeading}>
        <h2 id={headingId}>{texts.title}</h2>
        <strong>{formatCop(totalCollectedCop)}</strong>
      </div>
      {payments.length === 0 ? (
        <p className={styles.empty}>{texts.empty}</p>
      ) : (
        <ul className={styles.payments}>
          {shown.map((payment) => (
            <li key={payment.id}>
              <button
                type="button"
                className={styles.payment}
                data-voided={payment.status === 'voided' || undefined}
                aria-label={texts.openReceipt(payment.receiptNumber || payment.id)}
                onClick={() => onOpenReceipt(payment)}
              >
                <span className={styles.who}>
                  <strong>{payment.customerName}</strong>
                  <span>{texts.numberAndDate(payment.receiptNumber || texts.unnumbered, portfolioDateText(payment.receivedAt))}</span>
                </span>
                <span className={styles.term}>
                  <strong>{formatCop(payment.amountCop)}</strong>
                  <span>{standingText(payment)}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {payments.length > latestShown ? (
        <button type="button" className={styles.quietButton} onClick={() => setShowAll(!showAll)}>
          {showAll ? texts.showLatest : texts.showAll}
        </button>
      ) : null}
    </section>
  );
}
