import type { CustomersInputs } from '../../core/workspace/pageInputs';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import type { PortfolioInvoices, PortfolioSale } from './portfolioInvoices';
import { PortfolioView } from './portfolio/PortfolioView';
import { usePortfolioData } from './portfolio/usePortfolioData';
import styles from './portfolio/Portfolio.module.css';

export interface CustomersPageProps<Sale extends PortfolioSale> extends CustomersInputs {
  invoices: PortfolioInvoices<Sale>;
}

/**
 * The customer accounts of the tenant. Its views share one load of the data; the portfolio
 * ("Cartera") is the one offered so far, the ranking comes with its own task.
 */
export function CustomersPage<Sale extends PortfolioSale>({ branding, isActive, tenantId, view, invoices }: CustomersPageProps<Sale>) {
  const data = usePortfolioData(tenantId, isActive, invoices);
  const taskId = view === 'portfolio' ? 'cartera' : 'clientes';
  return (
    <div className={styles.page}>
      {data.loading ? (
        <ModuleLoading taskId={taskId} compact />
      ) : view === 'portfolio' ? (
        <PortfolioView branding={branding} tenantId={tenantId} data={data} invoices={invoices} />
      ) : null}
    </div>
  );
}
