import { useMemo, useState } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { withBillingProfileDefaults } from '../../../core/records/billingProfile';
import type { Customer } from '../../customerRecord';
import { isLegacyDataTenant } from '../../legacyIdentity';
import { mergeLegacyPortfolio, refreshReceivableStatuses } from '../logic';
import type { PortfolioInvoices } from '../portfolioInvoices';
import type { PortfolioData } from '../portfolio/usePortfolioData';
import { CustomerDetailDialog } from './CustomerDetailDialog';
import {
  addHistoricalPurchases,
  headlineFigures,
  historicalPurchaseTotals,
  overdueCustomerIds,
  rankCustomers,
  rankingBehaviors,
  searchRankedCustomers,
} from './logic';
import { RankingFigures } from './RankingFigures';
import { RankingRow } from './RankingRow';
import type { RankingCompanions, RankingSale } from './rankingCompanions';
import { rankingViewTexts as texts } from './rankingViewTexts';
import styles from './Ranking.module.css';

export interface RankingViewProps<Sale extends RankingSale> {
  branding: TenantBranding;
  tenantId: string;
  data: PortfolioData<Sale>;
  invoices: PortfolioInvoices<Sale>;
  companions: RankingCompanions;
}

const byName = (left: Customer, right: Customer) => left.name.localeCompare(right.name, 'es');

// A customer created or corrected here shows at once; the next load of the page replaces these.
function withCustomer(customers: readonly Customer[], changed: Customer): Customer[] {
  const known = customers.some((customer) => customer.id === changed.id);
  const next = known ? customers.map((customer) => (customer.id === changed.id ? changed : customer)) : [...customers, changed];
  return known ? next : next.sort(byName);
}

/** "Mis clientes": the customers ranked by what they bought, with their next action and their history. */
export function RankingView<Sale extends RankingSale>({ branding, tenantId, data, invoices, companions }: RankingViewProps<Sale>) {
  const [query, setQuery] = useState('');
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);
  // Local changes over the page's list, dropped whenever the page loads a new one.
  const [edits, setEdits] = useState<{ base: Customer[]; customers: Customer[] } | null>(null);
  const customers = edits && edits.base === data.customers ? edits.customers : data.customers;
  const legacyTenant = isLegacyDataTenant(tenantId);
  const { portfolio: loaded, legacyReceivables, legacyAllocations, bootstrap } = data;

  const portfolio = useMemo(() => {
    const merged = mergeLegacyPortfolio(loaded, legacyReceivables, legacyAllocations);
    return merged ? refreshReceivableStatuses(merged, bogotaDate()) : null;
  }, [loaded, legacyReceivables, legacyAllocations]);
  const historical = useMemo(() => historicalPurchaseTotals(legacyTenant ? legacyReceivables : []), [legacyTenant, legacyReceivables]);
  const extended = useMemo(() => addHistoricalPurchases(customers, historical), [customers, historical]);
  const overdue = useMemo(() => overdueCustomerIds(portfolio?.receivables ?? []), [portfolio]);
  const ranked = useMemo(() => rankCustomers(extended, rankingBehaviors(portfolio, legacyTenant), overdue), [extended, portfolio, legacyTenant, overdue]);
  const figures = useMemo(() => headlineFigures(extended, ranked), [extended, ranked]);
  const rows = useMemo(() => searchRankedCustomers(ranked, query), [ranked, query]);
  const billingProfile = bootstrap?.billingProfile ? withBillingProfileDefaults(bootstrap.billingProfile) : undefined;

  function adopt(changed: Customer) {
    setEdits({ base: data.customers, customers: withCustomer(customers, changed) });
  }

  const shown = openId ? customers.find((customer) => customer.id === openId) : undefined;
  const shownRow = shown ? ranked.find((row) => row.customer.id === shown.id) : undefined;
  return (
    <>
      <header className={`page-header ${styles.header}`}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h1>{texts.title}</h1>
          <p>{texts.lead}</p>
        </div>
        <button type="button" className="primary-button" onClick={() => setCreating(true)}>
          {texts.newCustomer}
        </button>
      </header>
      <RankingFigures figures={figures} />
      <section className={styles.panel}>
        <label>
          <span className="visually-hidden">{texts.searchLabel}</span>
          <input type="search" className={styles.search} placeholder={texts.searchPlaceholder} value={query} onChange={(event) => setQuery(event.target.value)} />
        </label>
        {historical.size > 0 ? <p className={styles.note}>{texts.historicalNote}</p> : null}
        {data.message ? (
          <p role="alert" className={styles.errorLine}>
            {data.message.text}
          </p>
        ) : null}
        {rows.length === 0 ? (
          <p className={styles.note}>{texts.noRows}</p>
        ) : (
          <ul className={styles.rows}>
            {rows.map((row) => (
              <RankingRow key={row.customer.id} row={row} onOpen={setOpenId} />
            ))}
          </ul>
        )}
      </section>
      {creating ? (
        <companions.CustomerDialog
          customers={bootstrap ? (bootstrap.customers as Customer[]) : []}
          tenantId={tenantId}
          legacyInvoicing={legacyTenant}
          onCreated={adopt}
          onClose={() => setCreating(false)}
        />
      ) : null}
      {shown ? (
        <CustomerDetailDialog
          billingProfile={billingProfile}
          branding={branding}
          customer={shown}
          score={shownRow?.score}
          historical={historical.get(shown.id)}
          overdue={overdue.has(shown.id)}
          portfolio={portfolio}
          sales={data.sales.filter((sale) => sale.customerId === shown.id)}
          tenantId={tenantId}
          invoices={invoices}
          CustomerAdvances={companions.CustomerAdvances}
          onClose={() => setOpenId(null)}
          onUpdated={adopt}
        />
      ) : null}
    </>
  );
}
