import type { ReactNode } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { CashStatus } from '../../../core/records/cashRecords';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { formatSignedCop, netSalesCop } from '../logic';
import styles from './CashCards.module.css';

const texts = cashRegisterTexts.registered;

function Line({ label, amount, bold = false }: { label: string; amount: ReactNode; bold?: boolean }) {
  return (
    <div className={bold ? styles.bold : undefined}>
      <dt>{label}</dt>
      <dd>{amount}</dd>
    </div>
  );
}

/** What the point of sale registered in the shift, as the closing reviews it. */
export function RegisteredSalesCard({ status, safeguardedCashCop }: { status: CashStatus; safeguardedCashCop: number }) {
  const { sales } = status;
  const collections = status.collections ?? { count: 0, cashCop: 0, nonCashCop: 0, totalCop: 0 };
  const returns = status.returns ?? { count: 0, totalCop: 0 };
  const voidCount = sales.voidCount ?? 0;
  return (
    <section className={styles.card} aria-label={texts.title}>
      <h3>{texts.title}</h3>
      <dl className={styles.lines}>
        <Line label={texts.openingBase} amount={formatCop(status.session?.openingCountedCop ?? 0)} />
        <Line label={texts.cashSales(sales.documentCount)} amount={formatCop(sales.cashSalesCop)} />
        <Line label={texts.electronic(sales.electronicDocumentCount)} amount={formatCop(sales.electronicSalesCop)} />
        <Line label={texts.remittances(sales.remittanceDocumentCount)} amount={formatCop(sales.remittanceSalesCop)} />
        <Line label={texts.cashCollections(collections.count)} amount={formatCop(collections.cashCop)} />
        <Line label={texts.otherMedia} amount={formatCop(sales.nonCashSalesCop)} />
        <Line label={texts.otherMediaCollections} amount={formatCop(collections.nonCashCop)} />
        <Line label={texts.ownCredit} amount={formatCop(sales.creditSalesCop)} />
        <Line label={texts.totalSales} amount={formatCop(sales.totalSalesCop)} />
        {returns.count > 0 ? <Line label={texts.returns(returns.count)} amount={formatSignedCop(-returns.totalCop)} /> : null}
        <Line label={texts.netSales} amount={formatCop(netSalesCop(sales))} bold />
        {voidCount > 0 ? <Line label={texts.voids(voidCount)} amount={formatSignedCop(-(sales.voidsCop ?? 0))} /> : null}
      </dl>
      {voidCount > 0 ? <p className={styles.muted}>{texts.voidsNote}</p> : null}
      {returns.count > 0 ? <p className={styles.muted}>{texts.returnsNote}</p> : null}
      <dl className={styles.lines}>
        <Line label={texts.totalCollections} amount={formatCop(collections.totalCop)} bold />
        <Line label={texts.safeguarded} amount={formatCop(safeguardedCashCop)} />
      </dl>
    </section>
  );
}
