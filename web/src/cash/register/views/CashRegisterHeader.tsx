import type { CashStatus } from '../../../core/records/cashRecords';
import type { CashRegisterView } from '../cashRegisterView';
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

export interface CashRegisterHeaderProps {
  status: CashStatus;
  view: CashRegisterView;
  onViewChange(view: CashRegisterView): void;
}

const views: readonly CashRegisterView[] = ['today', 'daily', 'month'];

/** Title, the state's line, the view select (the register or its closure summaries) and the badge. */
export function CashRegisterHeader({ status, view, onViewChange }: CashRegisterHeaderProps) {
  return (
    <header className={styles.header}>
      <div className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{leadOf(status)}</p>
      </div>
      <div className={styles.actions}>
        <label className={styles.view}>
          {texts.viewLabel}
          <select
            aria-label={texts.viewSelectName}
            value={view}
            onChange={(event) => onViewChange(views.find((option) => option === event.target.value) ?? 'today')}
          >
            {views.map((option) => (
              <option key={option} value={option}>
                {texts.viewNames[option]}
              </option>
            ))}
          </select>
        </label>
        <span className={`${styles.badge} cash-register-state-${status.state}`}>{texts.badge[status.state]}</span>
      </div>
    </header>
  );
}
