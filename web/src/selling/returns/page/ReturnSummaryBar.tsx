import { formatCop } from '../../../core/money/copFormat';
import { returnSummary } from '../logic/returnLineTotal';
import type { ReturnDraftLine } from '../salesReturnRecords';
import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

export function ReturnSummaryBar({ lines, canValidate, onValidate }: { lines: readonly ReturnDraftLine[]; canValidate: boolean; onValidate(): void }) {
  const { count, totalCop } = returnSummary(lines);
  return (
    <footer className={styles.summary}>
      <span>{texts.productsCount(count)}</span>
      <strong>{formatCop(totalCop)}</strong>
      <button type="button" className="primary-button" disabled={!canValidate} onClick={onValidate}>
        {texts.validate}
      </button>
    </footer>
  );
}
