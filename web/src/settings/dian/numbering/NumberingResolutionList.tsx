import type { DianNumbering, NumberingResolution } from './dianNumberingRecords';
import styles from './DianNumberingPanel.module.css';
import { numberingTexts as texts } from './numberingTexts';

export interface NumberingResolutionListProps {
  numbering: DianNumbering;
  disabled: boolean;
  onReview(resolution: NumberingResolution): void;
  onAddAnother(): void;
}

function resolutionLine(resolution: NumberingResolution): string {
  const selected = resolution.isSelected ? ' · Seleccionada' : '';
  return `${resolution.prefix} · Resolución ${resolution.authorizationNumber} · ${resolution.rangeFrom}–${resolution.rangeTo} · hasta ${resolution.validUntil}${selected}`;
}

/** The numbering's state and its configured resolutions, each one ready to be reviewed in the form. */
export function NumberingResolutionList({ numbering, disabled, onReview, onAddAnother }: NumberingResolutionListProps) {
  return (
    <div className={styles.resolutions}>
      <p className={styles.state}>
        Estado: {numbering.emissionEnabled ? texts.emissionOn : texts.emissionPending}.{' '}
        {numbering.habilitationAccepted ? texts.testsAccepted : texts.testsPending}
      </p>
      {numbering.resolutions.length > 0 ? (
        <>
          <h5 className={styles.listTitle}>{texts.listTitle}</h5>
          <ul className={styles.list} aria-label={texts.listTitle}>
            {numbering.resolutions.map((resolution) => (
              <li key={resolution.id} className={styles.item}>
                <span>{resolutionLine(resolution)}</span>
                <button type="button" className="secondary-button" disabled={disabled} onClick={() => onReview(resolution)}>
                  Revisar {resolution.prefix}
                </button>
              </li>
            ))}
          </ul>
        </>
      ) : null}
      <button type="button" className="secondary-button" disabled={disabled} onClick={onAddAnother}>
        {texts.addAnother}
      </button>
    </div>
  );
}
