import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

/** The first question: from an invoice or product by product. */
export function ReturnPathQuestion({ onChoose }: { onChoose(path: 'known' | 'manual'): void }) {
  return (
    <section className={styles.card} aria-labelledby="returns-question">
      <h2 id="returns-question">{texts.question}</h2>
      <p>{texts.questionLine}</p>
      <div className={styles.choices}>
        <button type="button" className="primary-button" onClick={() => onChoose('known')}>
          {texts.knownPath}
        </button>
        <button type="button" className="secondary-button" onClick={() => onChoose('manual')}>
          {texts.manualPath}
        </button>
      </div>
    </section>
  );
}
