import { salesReportTexts as texts } from './salesReportTexts';
import styles from './ReportSearchField.module.css';

/**
 * The report's search box. A keystroke narrows the report in the same render that shows the letter:
 * deferring the narrowing (a transition, a deferred value) paints the letter alone first, and in the
 * desktop window that paint is a repaint of the whole view before the narrowing starts.
 */
export function ReportSearchField({ text, onSearch }: { text: string; onSearch(text: string): void }) {
  return (
    <label className={styles.search} data-testid="sales-report-search">
      <span aria-hidden="true" className={styles.icon}>
        ⌕
      </span>
      <span className="visually-hidden">{texts.searchLabel}</span>
      <input type="search" value={text} placeholder={texts.searchPlaceholder} onChange={(event) => onSearch(event.target.value)} />
    </label>
  );
}
