import { isResolutionComplete, type ResolutionDocument } from './resolutionDocumentRecord';
import { resolutionDetailText, resolutionNumberingText, resolutionStatusLabel } from './resolutionDocumentList';
import styles from './ResolutionDocumentManager.module.css';
import { resolutionDocumentTexts as texts } from './resolutionDocumentTexts';

export interface ResolutionDocumentItemProps {
  document: ResolutionDocument;
  readDisabled: boolean;
  onRead(document: ResolutionDocument): void;
}

export function ResolutionDocumentItem({ document, readDisabled, onRead }: ResolutionDocumentItemProps) {
  return (
    <li className={styles.item}>
      <div className={styles.itemText}>
        <strong className={styles.fileName}>{document.fileName}</strong>
        <span className={styles.detail}>{resolutionDetailText(document)}</span>
        {isResolutionComplete(document) ? <span>{resolutionNumberingText(document)}</span> : null}
      </div>
      {isResolutionComplete(document) ? null : (
        <button type="button" className="secondary-button" disabled={readDisabled} onClick={() => onRead(document)}>
          {texts.readButton}
        </button>
      )}
      <span className={styles.status}>{resolutionStatusLabel(document.resolutionStatus)}</span>
    </li>
  );
}
