import { formatCop } from '../../core/money/copFormat';
import type { CustomerAdvanceBalance } from '../advanceRecords';
import { advancePageTexts as texts } from './advancePageTexts';
import styles from './AdvancesPage.module.css';

/** The customer's available balance, announced politely when it arrives. */
export function AdvanceBalanceBox({ balance }: { balance: CustomerAdvanceBalance | null }) {
  return (
    <div className={styles.balanceBox} aria-live="polite">
      <span>{texts.balanceTitle}</span>
      <strong className={styles.balanceFigure}>{balance ? formatCop(balance.balanceCop) : texts.loadingBalance}</strong>
      {balance ? (
        <span className={styles.muted}>
          {texts.balanceLine(formatCop(balance.receivedCop), formatCop(balance.appliedCop), formatCop(balance.refundedCop))}
        </span>
      ) : null}
    </div>
  );
}
