import { useMemo, useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { BillingProfile } from '../../../core/records/billingProfile';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui';
import type { Customer } from '../../customerRecord';
import { isLegacyDataTenant } from '../../legacyIdentity';
import { portfolioDateText } from '../portfolio/portfolioDates';
import type { PortfolioInvoices } from '../portfolioInvoices';
import type { Portfolio, PortfolioPayment } from '../portfolioRecords';
import { PaymentReceiptDialog } from '../receipt/PaymentReceiptDialog';
import { BehaviorCard, FavouritesCard, scoreLine } from './CustomerHistoryCards';
import { customerDetailTexts as texts } from './customerDetailTexts';
import { CustomerEditForm } from './CustomerEditForm';
import { customerHistoryFigures, favouriteProducts, formatReceiptDate, isGenericCustomer, rankingBehaviors, type HistoricalPurchases } from './logic';
import type { RankingCompanions, RankingSale } from './rankingCompanions';
import { identityLine } from './RankingRow';
import styles from './Ranking.module.css';

export interface CustomerDetailDialogProps<Sale extends RankingSale> {
  billingProfile: BillingProfile | undefined;
  branding: TenantBranding;
  /** The page's own record, without the historical purchases, which this dialog adds itself. */
  customer: Customer;
  score: number | undefined;
  historical: HistoricalPurchases | undefined;
  overdue: boolean;
  /** The merged portfolio, imported documents included. */
  portfolio: Portfolio | null;
  /** This customer's sales among the ones the page loaded. */
  sales: readonly Sale[];
  tenantId: string;
  invoices: PortfolioInvoices<Sale>;
  CustomerAdvances: RankingCompanions['CustomerAdvances'];
  onClose(): void;
  onUpdated(customer: Customer): void;
}

function lastPurchaseText(daysSince: number | undefined): string {
  if (daysSince === undefined) return texts.figures.never;
  return daysSince === 0 ? texts.figures.today : texts.figures.daysAgo(daysSince);
}

/** A customer's history to sell better, and the door to correcting their data. */
export function CustomerDetailDialog<Sale extends RankingSale>(props: CustomerDetailDialogProps<Sale>) {
  const { billingProfile, branding, customer, score, historical, overdue, portfolio, sales, tenantId, invoices, CustomerAdvances, onClose, onUpdated } = props;
  const [editing, setEditing] = useState(false);
  const [receipt, setReceipt] = useState<PortfolioPayment | null>(null);
  const [sale, setSale] = useState<Sale | null>(null);
  const generic = isGenericCustomer(customer);
  const figures = customerHistoryFigures(customer, historical);
  const favourites = useMemo(() => favouriteProducts(sales), [sales]);
  const behavior = useMemo(() => rankingBehaviors(portfolio, isLegacyDataTenant(tenantId)).get(customer.id), [portfolio, tenantId, customer.id]);
  const payments = (portfolio?.payments ?? []).filter((payment) => payment.customerId === customer.id);
  const imported = (portfolio?.receivables ?? []).filter((receivable) => !receivable.saleId && receivable.customerId === customer.id);

  if (editing) {
    return (
      <CustomerEditForm
        customer={customer}
        tenantId={tenantId}
        onCancel={() => setEditing(false)}
        onClose={onClose}
        onSaved={(updated) => {
          onUpdated(updated);
          setEditing(false);
        }}
      />
    );
  }

  return (
    <>
      <Dialog
        kicker={generic ? texts.kickerGeneric : texts.kicker}
        title={customer.name}
        closeLabel={texts.close}
        onClose={onClose}
        footer={
          <button type="button" className="primary-button" onClick={onClose}>
            {texts.done}
          </button>
        }
      >
        <p className={styles.muted}>{identityLine(customer)}</p>
        {generic ? null : (
          <button type="button" className="secondary-button" onClick={() => setEditing(true)}>
            {texts.edit.open}
          </button>
        )}
        <dl className={styles.figures}>
          <div>
            <dt>{texts.figures.purchases}</dt>
            <dd>{figures.purchases}</dd>
          </div>
          <div>
            <dt>{texts.figures.value}</dt>
            <dd>{formatCop(figures.valueCop)}</dd>
          </div>
          <div>
            <dt>{texts.figures.average}</dt>
            <dd>{formatCop(figures.averageCop)}</dd>
          </div>
          <div>
            <dt>{texts.figures.last}</dt>
            <dd className={(figures.daysSince ?? 0) >= 30 ? styles.highlight : undefined}>{lastPurchaseText(figures.daysSince)}</dd>
          </div>
        </dl>
        {historical ? <p className={styles.note}>{texts.historical(historical.count, formatCop(historical.totalCop))}</p> : null}
        {generic ? (
          <section className={styles.card}>
            <p className="page-kicker">{texts.generic.kicker}</p>
            <h3>{texts.generic.title}</h3>
            <p>{texts.generic.text}</p>
          </section>
        ) : (
          <div className={styles.cards}>
            <FavouritesCard favourites={favourites} />
            <BehaviorCard customer={customer} score={score} behavior={behavior} overdue={overdue} />
          </div>
        )}
        {generic ? null : <CustomerAdvances tenantId={tenantId} customerId={customer.id} />}
        {!generic && payments.length > 0 ? (
          <section className={styles.card}>
            <p className="page-kicker">{texts.receipts.kicker}</p>
            <h3>{texts.receipts.title}</h3>
            <p>{scoreLine(score, behavior, overdue)}</p>
            <ul className={styles.list}>
              {payments.map((payment) => (
                <li key={payment.id}>
                  <button type="button" className={styles.listButton} onClick={() => setReceipt(payment)}>
                    <strong>{payment.receiptNumber || texts.receipts.fallbackNumber}</strong>
                    <span>{formatReceiptDate(payment.receivedAt)}</span>
                    <strong>{formatCop(payment.amountCop)}</strong>
                    <span>{payment.status === 'voided' ? texts.receipts.voided : texts.receipts.open}</span>
                  </button>
                </li>
              ))}
            </ul>
          </section>
        ) : null}
        {imported.length > 0 ? (
          <section className={styles.card}>
            <p className="page-kicker">{texts.legacy.kicker}</p>
            <h3>{texts.legacy.title}</h3>
            <p className={styles.muted}>{texts.legacy.lead}</p>
            <ul className={styles.list}>
              {imported.map((receivable) => (
                <li key={receivable.id}>
                  <strong>{receivable.saleNumber}</strong> <span>{portfolioDateText(receivable.issuedAt)}</span> <strong>{formatCop(receivable.balanceCop)}</strong>{' '}
                  <span>{receivable.dueAt ? texts.legacy.due(portfolioDateText(receivable.dueAt)) : texts.legacy.noDue}</span>
                </li>
              ))}
            </ul>
          </section>
        ) : null}
        {sales.length === 0 ? (
          <p className={styles.note}>{historical ? texts.sales.emptyWithHistorical : texts.sales.empty}</p>
        ) : (
          <ul className={styles.list}>
            {sales.map((shown) => (
              <li key={shown.id}>
                <button type="button" className={styles.listButton} onClick={() => setSale(shown)}>
                  <strong>{shown.number}</strong>
                  <span>{portfolioDateText(shown.soldAt)}</span>
                  <span>{texts.sales.lines(shown.lines.length)}</span>
                  <strong>{formatCop(shown.totalCop)}</strong>
                  <span>{texts.sales.open}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </Dialog>
      {receipt ? <PaymentReceiptDialog billingProfile={billingProfile} branding={branding} payment={receipt} tenantId={tenantId} onClose={() => setReceipt(null)} /> : null}
      {sale ? <invoices.InvoiceDialog billingProfile={billingProfile} branding={branding} customer={customer} sale={sale} onClose={() => setSale(null)} /> : null}
    </>
  );
}
