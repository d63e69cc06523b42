import { needsEmailMigration, operatorInitials, type OperatorAccount } from './operatorRecords';
import { accessTexts as texts } from './operatorTexts';
import styles from './Operators.module.css';

interface OperatorRowProps {
  account: OperatorAccount;
  disabled: boolean;
  onManage(): void;
}

export function OperatorRow({ account, disabled, onManage }: OperatorRowProps) {
  const alias = needsEmailMigration(account);
  return (
    <li className={styles.row}>
      <span className={styles.avatar} aria-hidden="true">
        {operatorInitials(account.displayName)}
      </span>
      <span className={styles.rowText}>
        <strong>{account.displayName}</strong>
        <span className={styles.muted}>{texts.username(account.username)}</span>
        <span className={styles.muted}>{account.email ? texts.email(account.email) : texts.emailMissing}</span>
      </span>
      <span className={alias ? styles.aliasStatus : styles.recoveryStatus} data-alias={alias}>
        {account.hasRecoveryEmail ? texts.recoveryActive : texts.aliasStatus}
      </span>
      <button type="button" className="secondary-button" disabled={disabled} onClick={onManage}>
        {texts.manage}
      </button>
    </li>
  );
}
