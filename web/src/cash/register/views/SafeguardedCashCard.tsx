import { cashRegisterTexts } from '../cashRegisterTexts';
import styles from './CashCards.module.css';

const texts = cashRegisterTexts.safeguarded;

/** Cash taken out of the drawer and kept safe: still the business's money, not an expense. */
export function SafeguardedCashCard({ text, onText }: { text: string; onText(text: string): void }) {
  return (
    <section className={styles.card}>
      <h3>{texts.title}</h3>
      <p className={styles.muted}>{texts.text}</p>
      <span className={styles.moneyInput}>
        <span aria-hidden="true">$</span>
        <input type="number" min={0} placeholder="0" aria-label={texts.inputLabel} value={text} onChange={(event) => onText(event.target.value)} />
      </span>
    </section>
  );
}
