import { formatCop } from '../../../core/money/copFormat';
import type { CashStatus } from '../../../core/records/cashRecords';
import { FormMessage, type FormNotice } from '../../../core/ui';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { Tile } from '../history/SummaryParts';
import { formatSignedCop, netSalesCop } from '../logic';
import styles from './RegisterFlows.module.css';

export interface ClosedShiftViewProps {
  status: CashStatus;
  message: FormNotice | null;
  onStartNextShift(): void;
}

const texts = cashRegisterTexts.closed;

/** The summary of the shift that was closed last, with the way into the next one. */
export function ClosedShiftView({ status, message, onStartNextShift }: ClosedShiftViewProps) {
  const session = status.session;
  const returns = status.returns ?? { count: 0, totalCop: 0 };
  const counted = session?.countedCashCop ?? 0;
  const base = session?.baseForNextDayCop ?? 0;
  const difference = session?.closingDifferenceCop ?? 0;
  const withdrawal = counted - base;
  return (
    <section className={styles.flow} aria-labelledby="cash-closed-title">
      <header className={styles.flowHeader}>
        <p className="page-kicker">{texts.kicker}</p>
        <h2 id="cash-closed-title">{texts.title}</h2>
        <p>{texts.text}</p>
      </header>
      <FormMessage message={message} />
      <dl className={styles.tiles}>
        <Tile label={texts.netSales} value={formatCop(netSalesCop(status.sales))} />
        {returns.count > 0 ? <Tile label={texts.returns(returns.count)} value={formatCop(returns.totalCop)} /> : null}
        <Tile label={texts.collections} value={formatCop(status.collections?.totalCop ?? 0)} />
        <Tile label={texts.counted} value={formatCop(counted)} />
        <Tile label={texts.expected} value={formatCop(session?.expectedCashCop ?? 0)} />
        <Tile label={texts.difference} value={formatSignedCop(difference)} highlight={difference !== 0} />
        <Tile label={texts.base} value={formatCop(base)} />
        {withdrawal > 0 ? <Tile label={session?.bankDepositEnabled ? texts.bankWithdrawal : texts.withdrawal} value={formatCop(withdrawal)} /> : null}
        <Tile label={texts.safeguarded} value={formatCop(session?.safeguardedCashCop ?? 0)} />
      </dl>
      {status.canStartNextShift ? (
        <div className={styles.actions}>
          <button type="button" className="primary-button" onClick={onStartNextShift}>
            {texts.nextShift}
          </button>
        </div>
      ) : null}
    </section>
  );
}
