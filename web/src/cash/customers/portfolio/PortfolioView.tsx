import { useMemo, useState } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { withBillingProfileDefaults } from '../../../core/records/billingProfile';
import type { Receivable } from '../../receivableRecord';
import { mergeLegacyPortfolio, refreshReceivableStatuses } from '../logic';
import { PortfolioPaymentDialog } from '../payment/PortfolioPaymentDialog';
import type { PortfolioInvoices, PortfolioSale } from '../portfolioInvoices';
import type { PaymentCollectTarget, PortfolioPayment } from '../portfolioRecords';
import { PaymentReceiptDialog } from '../receipt/PaymentReceiptDialog';
import { PaymentHistory } from './PaymentHistory';
import { PortfolioFigures } from './PortfolioFigures';
import { PortfolioReportBar } from './PortfolioReportBar';
import { portfolioTexts as texts } from './portfolioTexts';
import { ReceivablesPanel } from './ReceivablesPanel';
import { useInvoiceViewer } from './useInvoiceViewer';
import type { PortfolioData } from './usePortfolioData';
import styles from './Portfolio.module.css';

export interface PortfolioViewProps<Sale extends PortfolioSale> {
  branding: TenantBranding;
  tenantId: string;
  data: PortfolioData<Sale>;
  invoices: PortfolioInvoices<Sale>;
}

/** "Cartera": what is owed and how urgent it is, who pays well, what came in, and the payment of a debt. */
export function PortfolioView<Sale extends PortfolioSale>({ branding, tenantId, data, invoices }: PortfolioViewProps<Sale>) {
  const [collectTarget, setCollectTarget] = useState<PaymentCollectTarget | null>(null);
  const [receiptShown, setReceiptShown] = useState<PortfolioPayment | null>(null);
  const viewer = useInvoiceViewer(tenantId, invoices, data.sales);
  const { portfolio: loaded, legacyReceivables, legacyAllocations, bootstrap } = data;

  const portfolio = useMemo(() => {
    const merged = mergeLegacyPortfolio(loaded, legacyReceivables, legacyAllocations);
    return merged ? refreshReceivableStatuses(merged, bogotaDate()) : null;
  }, [loaded, legacyReceivables, legacyAllocations]);
  const billingProfile = bootstrap?.billingProfile ? withBillingProfileDefaults(bootstrap.billingProfile) : undefined;

  function collect(receivable: Receivable) {
    setCollectTarget({ customerId: receivable.customerId, historical: !receivable.saleId, receivableId: receivable.id });
  }

  function body() {
    if (!portfolio) {
      return (
        <p role="alert" className={styles.alert}>
          {texts.noPortfolio}
        </p>
      );
    }
    const hasLegacyRows = portfolio.receivables.some((receivable) => !receivable.saleId);
    if (!portfolio.creditSettings.enabled && !hasLegacyRows) {
      return (
        <div className={`${styles.card} ${styles.emptyState}`}>
          <span className={styles.emptySymbol} aria-hidden="true">
            $
          </span>
          <h2>{texts.emptyTitle}</h2>
          <p>{texts.emptyText}</p>
        </div>
      );
    }
    return (
      <>
        <PortfolioFigures summary={portfolio.summary} />
        <PortfolioReportBar portfolio={portfolio} />
        <div className={styles.columns}>
          <ReceivablesPanel
            receivables={portfolio.receivables}
            behaviors={portfolio.customerPaymentBehaviors ?? []}
            openingSaleId={viewer.openingSaleId}
            invoiceFailed={viewer.failed}
            onViewInvoice={viewer.open}
            onCollect={collect}
          />
          <PaymentHistory payments={portfolio.payments ?? []} totalCollectedCop={portfolio.summary.totalCollectedCop ?? 0} onOpenReceipt={setReceiptShown} />
        </div>
      </>
    );
  }

  const shownSale = viewer.shownSale;
  return (
    <>
      <header className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{texts.lead}</p>
      </header>
      {data.message ? (
        <p role="alert" className={data.message.source === 'payment' ? styles.successLine : styles.errorLine}>
          {data.message.text}
        </p>
      ) : null}
      {body()}
      {portfolio && collectTarget && bootstrap ? (
        <PortfolioPaymentDialog
          tenantId={tenantId}
          branding={branding}
          billingProfile={billingProfile}
          target={collectTarget}
          receivables={portfolio.receivables}
          branches={bootstrap.branches}
          paymentMethods={bootstrap.paymentMethods}
          creditPaymentMethodId={portfolio.creditSettings.paymentMethodId}
          onClose={() => setCollectTarget(null)}
          onRecorded={data.adoptPayment}
        />
      ) : null}
      {receiptShown ? (
        <PaymentReceiptDialog billingProfile={billingProfile} branding={branding} payment={receiptShown} tenantId={tenantId} onClose={() => setReceiptShown(null)} />
      ) : null}
      {shownSale ? (
        <invoices.InvoiceDialog
          billingProfile={billingProfile}
          branding={branding}
          customer={data.customers.find((customer) => customer.id === shownSale.customerId)}
          sale={shownSale}
          onClose={viewer.close}
        />
      ) : null}
    </>
  );
}
