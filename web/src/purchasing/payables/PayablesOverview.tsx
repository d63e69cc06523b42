import { formatPurchaseCop } from '../logic/purchaseText';
import type { SupplierPayablesSummary } from './payableRecords';
import type { WorkingPayable } from './payablesBoardLogic';
import { dueThisWeekCop } from './payablesBoardLogic';
import { payablesTexts as texts } from './payablesTexts';
import { dueText } from './payableUrgency';
import styles from './PayablesBoard.module.css';

export interface PayablesOverviewProps {
  summary: SupplierPayablesSummary;
  items: readonly WorkingPayable[];
  onShowOverdue(): void;
}

/** The four figures and, while something is overdue, the alert that points at the oldest debt. */
export function PayablesOverview({ summary, items, onShowOverdue }: PayablesOverviewProps) {
  const mostOverdue = items.find((item) => item.urgency === 'overdue');
  const figures: [string, number, string?][] = [
    [texts.figures.balance, summary.totalBalanceCop],
    [texts.figures.overdue, summary.overdueCop, styles.overdueFigure],
    [texts.figures.dueThisWeek, dueThisWeekCop(items)],
  ];
  return (
    <>
      <dl className={styles.figures}>
        {figures.map(([label, amount, className]) => (
          <div key={label} className={className}>
            <dt>{label}</dt>
            <dd>{formatPurchaseCop(amount)}</dd>
          </div>
        ))}
        <div>
          <dt>{texts.figures.suppliers}</dt>
          <dd>{summary.supplierCount}</dd>
        </div>
      </dl>
      {mostOverdue ? (
        <div className={styles.overdueAlert} role="alert">
          <p>
            <strong>{texts.overdueAlert(summary.overdueCop, summary.overdueInvoiceCount)}</strong>
          </p>
          <p>{texts.mostOverdue(mostOverdue.payable.supplierInvoiceNumber, mostOverdue.payable.supplierName, dueText(mostOverdue.daysUntilDue))}</p>
          <button type="button" className="secondary-button" onClick={onShowOverdue}>
            {texts.showOverdueOnly}
          </button>
        </div>
      ) : null}
    </>
  );
}
