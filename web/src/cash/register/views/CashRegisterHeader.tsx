import type { CashStatus } from '../../../core/records/cashRecords';
import { cashRegisterTexts as texts } from '../cashRegisterTexts';
import styles from './CashRegisterHeader.module.css';

function leadOf(status: CashStatus): string {
  if (status.state === 'unopened') return texts.leadUnopened;
  if (status.state === 'closed') return texts.leadClosed;
  const session = status.session;
  return texts.leadOpen(
    session?.responsibleName || texts.responsibleMissing,
    session?.registerName || texts.defaultRegisterName,
    session?.shiftNumber || 1,
    status.sales.documentCount,
  );
}

/** Title, the state's line and its badge. The view select joins it with the summary views. */
export function CashRegisterHeader({ status }: { status: CashStatus }) {
  return (
    <header className={styles.header}>
      <div className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{leadOf(status)}</p>
      </div>
      <div className={styles.actions}>
        <span className={styles.view}>{texts.viewCurrent}</span>
        <span className={`${styles.badge} cash-register-state-${status.state}`}>{texts.badge[status.state]}</span>
      </div>
    </header>
  );
}
