import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import type { CustomersInputs } from './customersInputs';
import type { PortfolioInvoices } from './portfolioInvoices';
import { PortfolioView } from './portfolio/PortfolioView';
import { usePortfolioData } from './portfolio/usePortfolioData';
import type { RankingCompanions, RankingSale } from './ranking/rankingCompanions';
import { RankingView } from './ranking/RankingView';
import styles from './portfolio/Portfolio.module.css';

export interface CustomersPageProps<Sale extends RankingSale> extends CustomersInputs {
  invoices: PortfolioInvoices<Sale>;
  ranking: RankingCompanions;
}

/** The customer accounts of the tenant: the portfolio ("Cartera") and the ranking ("Mis clientes") share one load of the data. */
export function CustomersPage<Sale extends RankingSale>({ branding, isActive, tenantId, view, invoices, ranking }: CustomersPageProps<Sale>) {
  const data = usePortfolioData(tenantId, isActive, invoices);
  const taskId = view === 'portfolio' ? 'cartera' : 'clientes';
  return (
    <div className={styles.page}>
      {data.loading ? (
        <ModuleLoading taskId={taskId} compact />
      ) : view === 'portfolio' ? (
        <PortfolioView branding={branding} tenantId={tenantId} data={data} invoices={invoices} />
      ) : (
        <RankingView branding={branding} tenantId={tenantId} data={data} invoices={invoices} companions={ranking} />
      )}
    </div>
  );
}
