import type { Sale } from '../../records/sale';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import type { DocumentAction } from './documentPanel';
import styles from './RemittanceCorrectionsPage.module.css';

export interface DocumentBarProps {
  sale: Sale;
  /** The void status; null while the document still offers its two actions. */
  voidStatus: string | null;
  action: DocumentAction;
  opening: boolean;
  busy: boolean;
  onLeave(): void;
  onView(): void;
  onAction(action: DocumentAction): void;
}

const actions: { action: DocumentAction; label: string }[] = [
  { action: 'modify', label: texts.modify },
  { action: 'cancel', label: texts.cancel },
];

/** The open document's bar: back to the search, view and print, and the action to take. */
export function DocumentBar({ sale, voidStatus, action, opening, busy, onLeave, onView, onAction }: DocumentBarProps) {
  return (
    <div className={styles.documentBar}>
      <button type="button" className="secondary-button" disabled={opening || busy} onClick={onLeave}>
        {texts.back}
      </button>
      <strong className={styles.documentName}>
        {sale.number} · {sale.customerName}
      </strong>
      <button type="button" className="secondary-button" disabled={busy} onClick={onView}>
        {texts.viewDocument}
      </button>
      {voidStatus ? (
        <strong className={styles.voidStatus}>{voidStatus}</strong>
      ) : (
        <div role="group" aria-label={texts.actionGroup} className={styles.actionGroup}>
          {actions.map((choice) => (
            <button
              key={choice.action}
              type="button"
              className={styles.actionButton}
              aria-pressed={action === choice.action}
              disabled={busy}
              onClick={() => onAction(choice.action)}
            >
              {choice.label}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
