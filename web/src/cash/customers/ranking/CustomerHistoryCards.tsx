import { formatCop } from '../../../core/money/copFormat';
import type { Customer } from '../../customerRecord';
import type { CustomerPaymentBehavior } from '../portfolioRecords';
import { customerStanding, paymentBehaviorAdvice, type FavouriteProduct } from './logic';
import { customerDetailTexts } from './customerDetailTexts';
import { behaviorLabel } from './RankingRow';
import styles from './Ranking.module.css';

const texts = customerDetailTexts;

/** What the customer takes most, to recommend the next purchase. */
export function FavouritesCard({ favourites }: { favourites: readonly FavouriteProduct[] }) {
  return (
    <section className={styles.card}>
      <p className="page-kicker">{texts.favourites.kicker}</p>
      <h3>{texts.favourites.title}</h3>
      <p className={styles.muted}>{texts.favourites.lead}</p>
      {favourites.length === 0 ? (
        <p className={styles.note}>{texts.favourites.empty}</p>
      ) : (
        <ul className={styles.list}>
          {favourites.map((product) => (
            <li key={product.productId}>
              <strong>{product.productName}</strong> <span>{texts.favourites.inSales(product.saleCount)}</span>{' '}
              <span>{texts.favourites.quantity(product.quantity)}</span> <strong>{formatCop(product.totalCop)}</strong>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export interface BehaviorCardProps {
  customer: Customer;
  score: number | undefined;
  behavior: CustomerPaymentBehavior | undefined;
  overdue: boolean;
}

function headline({ customer, behavior, overdue }: BehaviorCardProps): string {
  if (overdue) return texts.behavior.overdue;
  const label = behaviorLabel(behavior);
  if (label) return label;
  if (customer.outstandingBalanceCop > 0) return texts.behavior.pending(formatCop(customer.outstandingBalanceCop));
  return texts.behavior.noPayments;
}

function advice({ customer, behavior, overdue }: BehaviorCardProps): string {
  if (overdue) return texts.behavior.overdueAdvice;
  if (behavior) return paymentBehaviorAdvice(behavior);
  if (customer.outstandingBalanceCop > 0) return texts.behavior.balanceAdvice;
  return texts.behavior.firstCreditAdvice;
}

/** The score line of the history: the score and what it means for credit. */
export function scoreLine(score: number | undefined, behavior: CustomerPaymentBehavior | undefined, overdue: boolean): string {
  return texts.behavior.score(score ?? 0, customerStanding(score, behavior, overdue));
}

/** How the customer pays: the standing, the advice and the figures of what came in and is owed. */
export function BehaviorCard(props: BehaviorCardProps) {
  const { customer, score, behavior, overdue } = props;
  const alert = overdue || customer.outstandingBalanceCop > 0;
  return (
    <section className={styles.card} data-alert={alert || undefined}>
      <p className="page-kicker">{texts.behavior.title}</p>
      <h3>{headline(props)}</h3>
      <p>{scoreLine(score, behavior, overdue)}</p>
      <p>{advice(props)}</p>
      <dl className={styles.figures}>
        <div>
          <dt>{texts.behavior.payments}</dt>
          <dd>{behavior?.paymentCount ?? 0}</dd>
        </div>
        <div>
          <dt>{texts.behavior.received}</dt>
          <dd>{formatCop(behavior?.totalPaidCop ?? 0)}</dd>
        </div>
        <div>
          <dt>{texts.behavior.balance}</dt>
          <dd>{formatCop(customer.outstandingBalanceCop)}</dd>
        </div>
      </dl>
    </section>
  );
}
