// The page of the four stock movement tasks: the recording form of entries or exits, or the
// report of either. The workspace loads this module on first use.
import { useCallback, useRef } from 'react';
import { MovementEntryView } from './entry/MovementEntryView';
import type { InventoryMovementsInputs } from './inventoryMovementsInputs';
import { MovementReportView } from './report/MovementReportView';
import { useMovementPageData } from './useMovementPageData';

export function InventoryMovementsPage({ branding, isActive = true, tenantId, tenantName, view }: InventoryMovementsInputs) {
  const kind = view.startsWith('entry') ? 'entry' : 'exit';
  const isReport = view.endsWith('report');
  const formHoldsWork = useRef(false);
  const mayReload = useCallback(() => !formHoldsWork.current, []);
  const { catalog, movements, reload } = useMovementPageData(tenantId, kind, isReport, mayReload);

  if (isReport) {
    return (
      <MovementReportView
        branding={branding}
        error={movements.error}
        isLoading={movements.loading && movements.data === undefined}
        kind={kind}
        movements={movements.data ?? []}
        onRetry={reload}
        tenantId={tenantId}
        tenantName={tenantName}
      />
    );
  }
  return (
    <MovementEntryView
      key={kind}
      branding={branding}
      isActive={isActive}
      kind={kind}
      tenantId={tenantId}
      tenantName={tenantName}
      catalog={catalog}
      movements={movements}
      onReload={reload}
      holdsWorkRef={formHoldsWork}
    />
  );
}
