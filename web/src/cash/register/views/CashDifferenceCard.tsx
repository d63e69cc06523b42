import { formatCop } from '../../../core/money/copFormat';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { formatSignedCop } from '../logic';
import styles from './CashCards.module.css';

export interface CashDifferenceCardProps {
  form: 'opening' | 'closing';
  expectedCop: number;
  countedCop: number;
}

const texts = cashRegisterTexts.difference;

/** Counted against expected: green when they agree, red with the signed gap otherwise. */
export function CashDifferenceCard({ form, expectedCop, countedCop }: CashDifferenceCardProps) {
  const difference = countedCop - expectedCop;
  const matched = difference === 0;
  const heading = matched ? (form === 'opening' ? texts.matchedOpening : texts.matchedClosing) : difference < 0 ? texts.missing : texts.surplus;
  return (
    <section className={styles.difference} data-matched={matched} aria-label={heading}>
      <h3>{heading}</h3>
      <p>{matched ? texts.matchedText : texts.unmatchedText}</p>
      <strong className={styles.signed}>{formatSignedCop(difference)}</strong>
      <dl className={styles.lines}>
        <div>
          <dt>{form === 'opening' ? texts.expectedOpening : texts.expectedClosing}</dt>
          <dd>{formatCop(expectedCop)}</dd>
        </div>
        <div>
          <dt>{texts.counted}</dt>
          <dd>{formatCop(countedCop)}</dd>
        </div>
      </dl>
    </section>
  );
}
