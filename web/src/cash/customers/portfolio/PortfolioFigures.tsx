import { formatCop } from '../../../core/money/copFormat';
import type { PortfolioSummary } from '../portfolioRecords';
import { portfolioTexts } from './portfolioTexts';
import styles from './Portfolio.module.css';

const texts = portfolioTexts.figures;
// Below this share of punctual payments the figure asks for attention.
const punctualityWarningPercent = 70;

type Tone = 'warning' | 'alert' | undefined;

function Figure({ label, value, detail, tone }: { label: string; value: string; detail: string; tone?: Tone }) {
  return (
    <div className={styles.figure} data-tone={tone}>
      <dt>{label}</dt>
      <dd>
        <strong>{value}</strong>
        <span>{detail}</span>
      </dd>
    </div>
  );
}

/** The five figures of the portfolio: owed, due soon, collected, punctuality and overdue. */
export function PortfolioFigures({ summary }: { summary: PortfolioSummary }) {
  const paymentCount = summary.paymentCount ?? 0;
  const percent = summary.onTimePaymentPercent;
  const percentKnown = paymentCount > 0 && percent !== undefined;
  return (
    <dl className={styles.figures} aria-label={texts.label}>
      <Figure label={texts.balance} value={formatCop(summary.totalBalanceCop)} detail={texts.customersWithCredit(summary.customerCount)} />
      <Figure
        label={texts.dueSoon}
        value={formatCop(summary.dueSoonCop)}
        detail={texts.dueSoonHint}
        tone={summary.dueSoonCop > 0 ? 'warning' : undefined}
      />
      <Figure label={texts.collected} value={formatCop(summary.totalCollectedCop ?? 0)} detail={texts.receipts(paymentCount)} />
      <Figure
        label={texts.punctuality}
        value={percentKnown ? texts.percent(percent) : texts.undiscovered}
        detail={texts.punctualityHint}
        tone={(percent ?? 0) < punctualityWarningPercent ? 'warning' : undefined}
      />
      <Figure
        label={texts.overdue}
        value={formatCop(summary.overdueCop)}
        detail={texts.customersNeedingAttention(summary.overdueCustomerCount)}
        tone={summary.overdueCop > 0 ? 'alert' : undefined}
      />
    </dl>
  );
}
