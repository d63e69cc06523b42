import { formatBogotaDateTime } from '../dates/bogotaDateTime';
import { readConflicts } from '../sync/conflictLog';
import { operationKindLabels } from '../sync/operationKindLabels';
import { Dialog, FormMessage, useRemoteData } from '../ui';
import styles from './OfflineConflictsDialog.module.css';
import { offlineConflictsTexts as texts } from './offlineConflictsTexts';

export interface OfflineConflictsDialogProps {
  tenantId: string;
  /** The outbox's count of conflicts; a new count reads the list again. */
  conflictCount: number;
  onClose(): void;
}

export function OfflineConflictsDialog({ tenantId, conflictCount, onClose }: OfflineConflictsDialogProps) {
  const conflicts = useRemoteData(() => readConflicts(tenantId), [conflictCount], { tenantId, topics: [] });
  const entries = conflicts.data ?? [];
  const unlisted = conflicts.data ? conflictCount - entries.length : 0;
  return (
    <Dialog title={texts.title} onClose={onClose} className={styles.dialog}>
      <p>{texts.notResent}</p>
      {conflicts.error ? <FormMessage message={{ text: texts.readFailed, tone: 'error' }} /> : null}
      {conflicts.loading && !conflicts.data ? <p role="status">{texts.loading}</p> : null}
      {entries.length > 0 ? (
        <ul className={styles.list}>
          {entries.map((entry) => (
            <li key={entry.operationId} className={styles.entry}>
              <p className={styles.heading}>
                <strong>{operationKindLabels[entry.kind]}</strong>
                <time dateTime={entry.occurredAt}>{formatBogotaDateTime(entry.occurredAt)}</time>
              </p>
              <p>{entry.detail}</p>
              <p className={styles.reason}>{texts.reason(entry.reason)}</p>
            </li>
          ))}
        </ul>
      ) : null}
      {unlisted > 0 ? <p>{texts.unlisted(unlisted)}</p> : null}
    </Dialog>
  );
}
