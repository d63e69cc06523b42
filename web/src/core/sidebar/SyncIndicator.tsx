import type { SyncSnapshot } from '../sync/syncRecords';
import { syncIndicatorText } from './syncIndicatorText';

export function SyncIndicator({ snapshot }: { snapshot: SyncSnapshot }) {
  const { label, detail } = syncIndicatorText(snapshot);
  return (
    <div className="sync-indicator" data-phase={snapshot.phase} title={detail} aria-label={`Sincronización: ${label}. ${detail}`} role="status">
      <span className="status-dot" aria-hidden="true" />
      <span aria-hidden="true">
        <strong>{label}</strong> <small>{detail}</small>
      </span>
      {snapshot.pendingCount > 0 ? (
        <span className="sync-badge" aria-hidden="true">
          {snapshot.pendingCount}
        </span>
      ) : null}
    </div>
  );
}
