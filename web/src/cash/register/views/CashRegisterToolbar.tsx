import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import type { CashStatus } from '../../../core/records/cashRecords';
import { formatBusinessDate } from '../history/historyDates';
import { cashRegisterTexts as texts } from '../cashRegisterTexts';
import { bogotaToday } from '../logic';
import styles from './CashRegisterToolbar.module.css';

export interface CashRegisterToolbarProps {
  branches: readonly CatalogOption[];
  branchId: string;
  status: CashStatus;
  submitting: boolean;
  onBranch(branchId: string): void;
}

/** The branch whose register is shown, who is in charge of it and the shift's business date. */
export function CashRegisterToolbar({ branches, branchId, status, submitting, onBranch }: CashRegisterToolbarProps) {
  const session = status.session;
  return (
    <div className={styles.toolbar}>
      <label className={styles.item}>
        <span>{texts.branchLabel}</span>
        <select aria-label={texts.branchAccessibleName} value={branchId} disabled={submitting} onChange={(event) => onBranch(event.target.value)}>
          {branches.map((branch) => (
            <option key={branch.id} value={branch.id}>
              {branch.name}
            </option>
          ))}
        </select>
      </label>
      <div className={styles.item}>
        <span>{texts.responsibleLabel}</span>
        <strong>{session?.responsibleName || texts.responsibleUnassigned}</strong>
      </div>
      <div className={styles.item}>
        <span>{texts.dateLabel}</span>
        <strong>{formatBusinessDate(session?.businessDate ?? bogotaToday())}</strong>
      </div>
    </div>
  );
}
