import { useState, type FormEvent } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { CashAdjustmentLine } from '../../../core/records/cashRecords';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { adjustmentLineFrom } from '../logic';
import styles from './CashCards.module.css';

export interface CashAdjustmentCardProps {
  title: string;
  sign: '+' | '−';
  lines: readonly CashAdjustmentLine[];
  onAdd(line: CashAdjustmentLine): void;
  onRemove(index: number): void;
}

const texts = cashRegisterTexts.adjustments;

/** Extra cash of the closing that the point of sale did not register: income or expenses. */
export function CashAdjustmentCard({ title, sign, lines, onAdd, onRemove }: CashAdjustmentCardProps) {
  const [concept, setConcept] = useState('');
  const [amountText, setAmountText] = useState('');
  const line = adjustmentLineFrom(concept, amountText);

  function add(event: FormEvent) {
    event.preventDefault();
    if (!line) return;
    onAdd(line);
    setConcept('');
    setAmountText('');
  }

  return (
    <section className={styles.card} aria-label={title}>
      <h3>{title}</h3>
      <form className={styles.adjustmentForm} onSubmit={add}>
        <input type="text" placeholder={texts.conceptPlaceholder} aria-label={texts.conceptLabel(title)} value={concept} onChange={(event) => setConcept(event.target.value)} />
        <input type="number" min={0} placeholder={texts.amountPlaceholder} aria-label={texts.amountLabel(title)} value={amountText} onChange={(event) => setAmountText(event.target.value)} />
        <button type="submit" className={styles.smallButton} disabled={!line}>
          {texts.add}
        </button>
      </form>
      {lines.length === 0 ? (
        <p className={styles.muted}>{texts.empty}</p>
      ) : (
        <ul className={styles.adjustmentLines}>
          {lines.map((entry, index) => (
            // Lines have no identity of their own: two equal lines are two separate amounts.
            <li key={index}>
              <span>{entry.concept}</span>
              <strong>
                {sign} {formatCop(entry.amountCop)}
              </strong>
              <button type="button" className={styles.removeButton} aria-label={texts.remove(entry.concept)} onClick={() => onRemove(index)}>
                ×
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
