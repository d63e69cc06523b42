import { formatCop } from '../../../core/money/copFormat';
import styles from './CashCards.module.css';

/** The headline of a count: "Base contada" or "Efectivo contado" and the cash it adds up to. */
export function CountedTotalCard({ title, countedCop }: { title: string; countedCop: number }) {
  return (
    <section className={styles.totalCard} aria-label={title}>
      <h3>{title}</h3>
      <strong>{formatCop(countedCop)}</strong>
    </section>
  );
}
