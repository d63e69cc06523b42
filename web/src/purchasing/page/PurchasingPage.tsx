// The page behind the purchasing tasks: its reference data, heading and error state, and the view
// of the task. The workspace loads this module on first use.
import type { DataChangeTopic } from '../../core/bus/dataChangeBus';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import { loadPurchasingBootstrap } from '../api/purchasingApi';
import { PurchaseEntry } from '../entry/PurchaseEntry';
import { PayablesBoard } from '../payables/PayablesBoard';
import { SupplierPaymentsReport } from '../paymentsReport/SupplierPaymentsReport';
import { SupplierPerformanceView } from '../performance/SupplierPerformanceView';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { SupplierReturnsView } from '../returns/SupplierReturnsView';
import { PurchasesSummary } from '../summary/PurchasesSummary';
import { sendFirstViewReads, type FirstViewReads } from './firstViewReads';
import { PurchasingEmptyState } from './PurchasingEmptyState';
import type { PurchasingInputs } from './purchasingInputs';
import { purchasingKicker, purchasingPageTexts, purchasingViewHeadings } from './purchasingViews';
import styles from './PurchasingPage.module.css';

const reloadTopics: readonly DataChangeTopic[] = ['purchases', 'inventory', 'products'];

/** What every view of the page receives. */
interface PurchasingViewProps extends Omit<PurchasingInputs, 'view'> {
  bootstrap: PurchasingBootstrap;
  onReload(): void;
}

interface PurchasingData {
  bootstrap: PurchasingBootstrap;
  firstReads: FirstViewReads;
}

interface PurchasingViewContentProps extends PurchasingViewProps {
  view: PurchasingInputs['view'];
  firstReads: FirstViewReads;
}

function PurchasingViewContent({ view, firstReads, ...props }: PurchasingViewContentProps) {
  switch (view) {
    case 'purchase':
      return <PurchaseEntry {...props} />;
    case 'summary':
      return <PurchasesSummary {...props} firstRead={firstReads.summary} />;
    case 'payables':
      return <PayablesBoard {...props} firstRead={firstReads.payables} />;
    case 'payments':
      return <SupplierPaymentsReport {...props} firstRead={firstReads.payments} />;
    case 'returns':
      return <SupplierReturnsView {...props} firstRead={firstReads.returns} />;
    case 'performance':
      return <SupplierPerformanceView {...props} firstRead={firstReads.performance} />;
  }
}

export function PurchasingPage({ branding, isActive, isDirection, tenantId, tenantName, view }: PurchasingInputs) {
  // Loaded and listened to only while the tab is shown; a failed reload keeps what is shown.
  // The view's first read leaves with the first reference data (firstViewReads.ts).
  const { data, loading, error, reload } = useRemoteData<PurchasingData>(
    async (): Promise<PurchasingData> => {
      const firstReads = data ? {} : sendFirstViewReads(view, tenantId);
      return { bootstrap: await loadPurchasingBootstrap(tenantId), firstReads };
    },
    [tenantId],
    { tenantId, topics: reloadTopics, enabled: isActive },
  );
  const bootstrap = data?.bootstrap;
  const shownError = error === null ? null : error || purchasingPageTexts.loadFailure;
  const heading = purchasingViewHeadings[view];

  if (!bootstrap) {
    return loading || shownError === null ? <ModuleLoading taskId={heading.taskId} /> : <PurchasingEmptyState error={shownError} onRetry={reload} />;
  }
  return (
    <section className={styles.page} aria-labelledby="purchasing-title">
      <header className={styles.heading}>
        <div className="page-header">
          <p className="page-kicker">{purchasingKicker}</p>
          <h1 id="purchasing-title">{heading.title}</h1>
          <p>{heading.subtitle}</p>
        </div>
        <strong className={styles.tenantName}>{tenantName}</strong>
      </header>
      {shownError ? (
        <p className={styles.alert} role="alert">
          {shownError}
        </p>
      ) : null}
      <PurchasingViewContent
        view={view}
        firstReads={data.firstReads}
        bootstrap={bootstrap}
        branding={branding}
        isActive={isActive}
        isDirection={isDirection}
        tenantId={tenantId}
        tenantName={tenantName}
        onReload={reload}
      />
    </section>
  );
}
