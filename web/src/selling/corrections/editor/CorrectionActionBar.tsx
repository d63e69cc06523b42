import type { Ref } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import invoiceStyles from '../../page/InvoicePage.module.css';
import type { CorrectionTotals } from '../logic/correctionArithmetic';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

interface CorrectionActionBarProps {
  lineCount: number;
  totals: CorrectionTotals;
  validateDisabled: boolean;
  validateRef: Ref<HTMLButtonElement>;
  onValidate(): void;
}

/** The totals of the corrected lines, in view while the page scrolls, and the way to the review. */
export function CorrectionActionBar({ lineCount, totals, validateDisabled, validateRef, onValidate }: CorrectionActionBarProps) {
  const figures: [string, string][] = [
    [texts.linesCount, String(lineCount)],
    [texts.subtotal, formatCop(totals.gross)],
    [texts.tax, formatCop(0)],
    [texts.discounts, formatCop(totals.discount)],
  ];
  return (
    <div className={`invoice-action-bar ${styles.actionBar}`}>
      <dl className={invoiceStyles.totals}>
        {figures.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
        <div className={invoiceStyles.grandTotal}>
          <dt>{texts.total}</dt>
          <dd>{formatCop(totals.total)}</dd>
        </div>
      </dl>
      <button ref={validateRef} type="button" className={`primary-button ${invoiceStyles.validateButton}`} disabled={validateDisabled} onClick={onValidate}>
        {texts.validate}
      </button>
    </div>
  );
}
