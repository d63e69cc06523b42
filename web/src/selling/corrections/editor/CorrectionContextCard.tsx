import type { Sale } from '../../records/sale';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

/** What the correction may not change, shown above the lines it may. */
export function CorrectionContextCard({ sale }: { sale: Sale }) {
  const entries: [string, string][] = [
    [texts.documentLabel, sale.number],
    [texts.branchLabel, sale.branchName],
    [texts.locationLabel, sale.locationName],
    [texts.customerLabel, sale.customerName],
    [texts.sellerLabel, sale.sellerName],
  ];
  return (
    <dl className={styles.contextCard} aria-label={texts.contextAria}>
      {entries.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value || texts.empty}</dd>
        </div>
      ))}
    </dl>
  );
}
