import { useCallback, useEffect, useRef, useState } from 'react';
import { loadCommercialBootstrap } from '../../../core/api/bootstrapCaches';
import { subscribeDataChange, type DataChangeTopic } from '../../../core/bus/dataChangeBus';
import { isOfflineDesktop } from '../../../core/desktop/desktopBridge';
import { loadPortfolio } from '../../../core/offline/cachedReads';
import type { CommercialBootstrap } from '../../../core/records/bootstrapRecords';
import type { Customer } from '../../customerRecord';
import { addLegacyBalances } from '../../legacyBalances';
import { loadLegacyCustomers } from '../../legacyCustomers';
import { loadLegacyReceivables } from '../../legacyReceivables';
import { loadLegacyPaymentAllocations } from '../../loadLegacyPaymentAllocations';
import type { Receivable } from '../../receivableRecord';
import type { PortfolioInvoices, PortfolioSale } from '../portfolioInvoices';
import type { LegacyAllocationRow, Portfolio, RecordedPayment } from '../portfolioRecords';
import { portfolioTexts } from './portfolioTexts';

const texts = portfolioTexts.messages;
const staleningTopics: readonly DataChangeTopic[] = ['sales', 'commercial', 'portfolio'];

/** A load's failure, or the confirmation of a payment, which a later reload must not wipe. */
interface PageMessage {
  text: string;
  source: 'load' | 'payment';
}

export interface PortfolioData<Sale extends PortfolioSale> {
  bootstrap: CommercialBootstrap | null;
  customers: Customer[];
  sales: readonly Sale[];
  portfolio: Portfolio | null;
  legacyReceivables: Receivable[];
  legacyAllocations: LegacyAllocationRow[];
  loading: boolean;
  message: PageMessage | null;
  /** What the page does once a payment is recorded: adopt its portfolio and read the customers again. */
  adoptPayment(result: RecordedPayment): void;
}

interface LegacyData {
  customers: Customer[];
  receivables: Receivable[];
  allocations: LegacyAllocationRow[];
}

// The imported customers over the tenant's own, then their documents and allocations.
async function loadLegacyData(tenantId: string, ownCustomers: readonly Customer[]): Promise<LegacyData> {
  const customers = await loadLegacyCustomers(tenantId, ownCustomers);
  const [receivables, allocations] = await Promise.all([loadLegacyReceivables(tenantId, customers), loadLegacyPaymentAllocations(tenantId)]);
  return { customers: addLegacyBalances(tenantId, customers, receivables), receivables, allocations };
}

function ownCustomersOf(bootstrap: CommercialBootstrap): Customer[] {
  return bootstrap.customers as Customer[];
}

/**
 * Everything the customer pages read: the commercial bootstrap, the recent sales, the portfolio
 * and the imported data of the legacy tenant. Loads with the loading card each time the page is
 * shown, and quietly again on every change of sales, reference data or portfolio while shown.
 */
export function usePortfolioData<Sale extends PortfolioSale>(tenantId: string, isActive: boolean, invoices: PortfolioInvoices<Sale>): PortfolioData<Sale> {
  const [bootstrap, setBootstrap] = useState<CommercialBootstrap | null>(null);
  const [customers, setCustomers] = useState<Customer[]>([]);
  const [sales, setSales] = useState<readonly Sale[]>([]);
  const [portfolio, setPortfolio] = useState<Portfolio | null>(null);
  const [legacyReceivables, setLegacyReceivables] = useState<Receivable[]>([]);
  const [legacyAllocations, setLegacyAllocations] = useState<LegacyAllocationRow[]>([]);
  // A page drawn hidden loads when first shown; until then it has nothing to show but the card.
  const [loading, setLoading] = useState(true);
  const [message, setMessage] = useState<PageMessage | null>(null);
  // Every load takes the next number; only the latest one may touch the page.
  const latestLoad = useRef(0);
  // Changes with the tenant and when the page goes away: answers of before are dropped.
  const epoch = useRef(0);

  const applyLegacy = useCallback((legacy: LegacyData) => {
    setCustomers(legacy.customers);
    setLegacyReceivables(legacy.receivables);
    setLegacyAllocations(legacy.allocations);
  }, []);

  const load = useCallback(
    async (withCard: boolean) => {
      const loadNumber = ++latestLoad.current;
      const isLatest = () => latestLoad.current === loadNumber;
      if (withCard) setLoading(true);
      try {
        const [freshBootstrap, freshSales, freshPortfolio] = await Promise.all([
          loadCommercialBootstrap(tenantId),
          // Offline the sales cannot be listed (they are not cached): the page keeps those it has and still reads the cached figures.
          isOfflineDesktop() ? null : invoices.listRecentSales(tenantId),
          // Without a portfolio the page still shows its customers.
          loadPortfolio<Portfolio>(tenantId).catch(() => null),
        ]);
        if (!isLatest()) return;
        const ownCustomers = ownCustomersOf(freshBootstrap);
        setBootstrap(freshBootstrap);
        setCustomers(ownCustomers);
        if (freshSales) setSales(freshSales);
        if (freshPortfolio) setPortfolio(freshPortfolio);
        // A quiet reload follows every payment (its own announcement): the confirmation stays.
        setMessage((current) => (!withCard && current?.source === 'payment' ? current : null));
        try {
          const legacy = await loadLegacyData(tenantId, ownCustomers);
          if (isLatest()) applyLegacy(legacy);
        } catch {
          if (isLatest()) setMessage({ text: withCard ? texts.legacyLoadFailed : texts.legacyReloadFailed, source: 'load' });
        }
      } catch {
        if (isLatest()) setMessage({ text: withCard ? texts.loadFailed : texts.reloadFailed, source: 'load' });
      } finally {
        if (isLatest()) setLoading(false);
      }
    },
    [tenantId, invoices, applyLegacy],
  );

  useEffect(() => {
    if (!isActive) return undefined;
    // The requests start here, so this is where the page learns it is loading.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    void load(true);
    const unsubscribe = subscribeDataChange(tenantId, staleningTopics, () => void load(false));
    return unsubscribe;
  }, [isActive, tenantId, load]);

  useEffect(() => {
    const loads = latestLoad;
    const epochs = epoch;
    return () => {
      // What is still running belongs to a tenant or a page that is gone.
      epochs.current += 1;
      loads.current += 1;
    };
  }, [tenantId]);

  const adoptPayment = useCallback(
    (result: RecordedPayment) => {
      const fresh = result.portfolio;
      if (!fresh) return;
      setPortfolio(fresh);
      setMessage({ text: texts.paymentRecorded, source: 'payment' });
      const current = epoch.current;
      void (async () => {
        let ownCustomers: Customer[];
        let customersWithLegacy: Customer[];
        try {
          const freshBootstrap = await loadCommercialBootstrap(tenantId);
          ownCustomers = ownCustomersOf(freshBootstrap);
          customersWithLegacy = await loadLegacyCustomers(tenantId, ownCustomers);
          if (epoch.current !== current) return;
          setBootstrap(freshBootstrap);
        } catch {
          // The payment stands and its message says so; the next load brings the customers.
          return;
        }
        try {
          const [receivables, allocations] = await Promise.all([
            loadLegacyReceivables(tenantId, customersWithLegacy),
            loadLegacyPaymentAllocations(tenantId),
          ]);
          if (epoch.current !== current) return;
          applyLegacy({ customers: addLegacyBalances(tenantId, customersWithLegacy, receivables), receivables, allocations });
        } catch {
          if (epoch.current === current) setMessage({ text: texts.legacyReloadFailed, source: 'load' });
        }
      })();
    },
    [tenantId, applyLegacy],
  );

  return { bootstrap, customers, sales, portfolio, legacyReceivables, legacyAllocations, loading, message, adoptPayment };
}
