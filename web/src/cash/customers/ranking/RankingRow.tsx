import { formatCop } from '../../../core/money/copFormat';
import type { Customer } from '../../customerRecord';
import { displayDocumentNumber } from '../../legacyIdentity';
import type { CustomerPaymentBehavior } from '../portfolioRecords';
import type { RankedCustomer } from './logic';
import { rankingViewTexts } from './rankingViewTexts';
import styles from './Ranking.module.css';

const texts = rankingViewTexts.row;

const behaviorLabels = new Map([
  ['early', 'Suele pagar antes'],
  ['on_time', 'Paga a tiempo'],
  ['late', 'Necesita más tiempo'],
]);

/** The label of how a customer pays, or nothing when there is no timing to tell. */
export function behaviorLabel(behavior: CustomerPaymentBehavior | undefined): string | undefined {
  return behavior ? behaviorLabels.get(behavior.status) : undefined;
}

/** The document and phone as one line, the way a row and the history header show them. */
export function identityLine(customer: Customer): string {
  return `${displayDocumentNumber(customer.documentNumber)} · ${customer.phone.trim() || texts.noPhone}`;
}

function placeLine(customer: Customer): string {
  return [customer.address, customer.city, customer.country].map((part) => part.trim()).filter(Boolean).join(', ');
}

function portfolioLine({ customer, paymentBehavior }: RankedCustomer): string {
  const label = behaviorLabel(paymentBehavior);
  if (label && paymentBehavior) return `${label} · ${texts.payments(paymentBehavior.paymentCount)}`;
  return customer.email.trim() || texts.noPayments;
}

export interface RankingRowProps {
  row: RankedCustomer;
  onOpen(customerId: string): void;
}

/** One customer of the ranking: who, what they are worth and what they owe. */
export function RankingRow({ row, onOpen }: RankingRowProps) {
  const { customer } = row;
  const owes = customer.outstandingBalanceCop > 0;
  return (
    <li>
      <button type="button" className={styles.row} data-overdue={(!row.isGeneric && row.overdue) || undefined} onClick={() => onOpen(customer.id)}>
        <span className={styles.column}>
          <span className={styles.badge}>{row.isGeneric ? 'CF' : `#${row.position}`}</span>
          <strong>{customer.name}</strong>
          <span className={styles.muted}>{identityLine(customer)}</span>
          <span className={styles.muted}>{placeLine(customer)}</span>
          <span>{row.action}</span>
        </span>
        {row.isGeneric ? (
          <span className={styles.column}>
            <span className={styles.muted}>{texts.classification}</span>
            <strong>{texts.noRanking}</strong>
            <span>{texts.grouped(customer.purchaseCount)}</span>
          </span>
        ) : (
          <span className={styles.column}>
            <span className={styles.muted}>{texts.rankingValue}</span>
            <strong>{formatCop(customer.totalPurchasesCop)}</strong>
            <span>
              {texts.purchases(customer.purchaseCount)} {texts.score(row.score ?? 0)}
            </span>
          </span>
        )}
        <span className={styles.column}>
          <span className={styles.muted}>{texts.portfolio}</span>
          <strong className={owes ? styles.highlight : undefined}>{owes ? formatCop(customer.outstandingBalanceCop) : texts.upToDate}</strong>
          <span>{portfolioLine(row)}</span>
        </span>
      </button>
    </li>
  );
}
