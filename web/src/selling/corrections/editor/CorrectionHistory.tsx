import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { shortDateTimeText } from '../../../core/dates/spanishDateTexts';
import type { SaleCorrection } from '../api/correctionRecords';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

function correctedAtText(correctedAt: string): string {
  const instant = new Date(correctedAt);
  return Number.isNaN(instant.getTime()) ? correctedAt : shortDateTimeText(bogotaCalendarParts(instant));
}

/** The corrections already saved on this remittance, oldest first as the server lists them. */
export function CorrectionHistory({ corrections }: { corrections: readonly SaleCorrection[] }) {
  if (corrections.length === 0) return null;
  return (
    <section className={styles.history} aria-labelledby="correction-history-heading">
      <h2 id="correction-history-heading">{texts.historyHeading}</h2>
      <ol>
        {corrections.map((correction) => (
          <li key={correction.id}>
            <strong>{texts.revision(correction.revision)}</strong>
            {` · ${correctedAtText(correction.correctedAt)}`}
            <br />
            {correction.internalNote}
          </li>
        ))}
      </ol>
    </section>
  );
}
