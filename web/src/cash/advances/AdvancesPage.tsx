import { useState } from 'react';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { AdvanceIcon, ChartIcon } from '../../core/theme/icons';
import { brandThemeForTenantName } from '../../core/theme/brandTheme';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { LocalViewSelector, type LocalViewOption } from '../../core/views/LocalViewSelector';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import type { AdvanceCustomerDialog } from './advanceCustomerDialog';
import { advancePageTexts as texts } from './advancePageTexts';
import { AdvanceHistory } from './AdvanceHistory';
import { AdvanceRegisterView } from './AdvanceRegisterView';
import type { AdvancesInputs } from './advancesInputs';
import styles from './AdvancesPage.module.css';

type AdvancesView = 'register' | 'history';

const viewOptions: ReadonlyArray<LocalViewOption<AdvancesView>> = [
  { value: 'register', label: texts.registerView, icon: <AdvanceIcon aria-hidden="true" /> },
  { value: 'history', label: texts.historyView, icon: <ChartIcon aria-hidden="true" /> },
];

export interface AdvancesPageProps extends Partial<Pick<AdvancesInputs, 'tenantName' | 'branding'>>, Omit<AdvancesInputs, 'tenantName' | 'branding'> {
  CustomerDialog: AdvanceCustomerDialog;
}

/** "Anticipos": money customers pay before buying, its receipt, its refund and its history. */
export function AdvancesPage({ branding, tenantName, tenantId, isActive, isDirection, CustomerDialog }: AdvancesPageProps) {
  const [view, setView] = useState<AdvancesView>('register');
  const bootstrap = useRemoteData(() => loadCommercialBootstrap(tenantId), [], { tenantId, topics: ['commercial'] });
  const shownName = tenantName ?? 'Tendral POS';

  return (
    <div className={styles.page}>
      <header className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{texts.lead}</p>
      </header>
      <LocalViewSelector label={texts.viewsLabel} value={view} options={viewOptions} onChange={setView} />
      {/* Both views stay mounted, so switching keeps the chosen customer and the form. */}
      <div hidden={view !== 'history'}>
        <section className={styles.card}>
          <AdvanceHistory tenantId={tenantId} active={isActive && view === 'history'} />
        </section>
      </div>
      <div hidden={view !== 'register'}>
        {bootstrap.data ? (
          <AdvanceRegisterView
            bootstrap={bootstrap.data}
            branding={branding ?? brandThemeForTenantName(shownName)}
            tenantId={tenantId}
            tenantName={shownName}
            isActive={isActive && view === 'register'}
            isDirection={isDirection}
            CustomerDialog={CustomerDialog}
          />
        ) : bootstrap.error !== null ? (
          // Showing the page again reads the bootstrap again.
          <p role="alert" className={styles.alert}>
            {texts.bootstrapFailed}
          </p>
        ) : (
          <ModuleLoading taskId="anticipos" compact />
        )}
      </div>
    </div>
  );
}
