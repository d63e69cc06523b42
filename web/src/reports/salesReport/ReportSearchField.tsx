import { startTransition, useState } from 'react';
import { salesReportTexts as texts } from './salesReportTexts';
import styles from './ReportSearchField.module.css';

/**
 * The report's search box. What is typed shows at once; the report narrows to it in a transition,
 * so a keystroke only draws the box before the narrowing starts, not the whole page twice.
 */
export function ReportSearchField({ onSearch }: { onSearch(text: string): void }) {
  const [text, setText] = useState('');
  return (
    <label className={styles.search} data-testid="sales-report-search">
      <span aria-hidden="true" className={styles.icon}>
        ⌕
      </span>
      <span className="visually-hidden">{texts.searchLabel}</span>
      <input
        type="search"
        value={text}
        placeholder={texts.searchPlaceholder}
        onChange={(event) => {
          const typed = event.target.value;
          setText(typed);
          startTransition(() => onSearch(typed));
        }}
      />
    </label>
  );
}
