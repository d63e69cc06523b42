import { desktopOffline } from '../desktop/desktopOffline';
import type { OperationKind } from '../desktop/desktopRecords';

// The base version of a queued operation: that of the aggregate's local projection.
export async function aggregateVersionOf(kind: OperationKind, aggregateKey: string): Promise<number> {
  const projection = await desktopOffline.projection(kind, aggregateKey);
  return projection?.aggregateVersion ?? 0;
}
