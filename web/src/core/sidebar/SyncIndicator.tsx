import { useState } from 'react';
import { isDesktopShell } from '../desktop/desktopBridge';
import type { SyncSnapshot } from '../sync/syncRecords';
import { OfflineConflictsDialog } from './OfflineConflictsDialog';
import { offlineConflictsTexts } from './offlineConflictsTexts';
import { syncIndicatorText } from './syncIndicatorText';

export function SyncIndicator({ snapshot }: { snapshot: SyncSnapshot }) {
  const [reviewing, setReviewing] = useState(false);
  const { label, detail } = syncIndicatorText(snapshot);
  const { tenantId } = snapshot;
  // Only the desktop keeps an outbox, and with it the list of what to review.
  const reviewable = snapshot.conflictCount + snapshot.errorCount > 0 && tenantId !== undefined && isDesktopShell();
  return (
    <>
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
      {reviewable ? (
        <button type="button" className="sync-review-button" onClick={() => setReviewing(true)}>
          {offlineConflictsTexts.open}
        </button>
      ) : null}
      {/* Open until closed, even when the counts fall to zero meanwhile. */}
      {reviewing && tenantId !== undefined ? (
        <OfflineConflictsDialog tenantId={tenantId} conflictCount={snapshot.conflictCount} onClose={() => setReviewing(false)} />
      ) : null}
    </>
  );
}
