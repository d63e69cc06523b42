import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { hasBranchPair, withBranchPair } from './branchPairs';
import type { BranchPair, OperatorAccount } from './operatorRecords';
import { permissionsTexts as texts } from './operatorTexts';
import styles from './Operators.module.css';

interface BranchAssignmentProps {
  operators: readonly OperatorAccount[];
  branches: readonly CatalogOption[];
  pairs: readonly BranchPair[];
  disabled: boolean;
  onChange(pairs: BranchPair[]): void;
}

/** Which branches each operator may consult in the sales reports; one group per operator. */
export function BranchAssignment({ operators, branches, pairs, disabled, onChange }: BranchAssignmentProps) {
  return (
    <div className={styles.assignment} role="group" aria-label={texts.branchesTitle}>
      <strong>{texts.branchesTitle}</strong>
      <p className={styles.muted}>{texts.branchesLead}</p>
      {operators.map((operator) => (
        <fieldset key={operator.userId} className={styles.operatorBranches}>
          <legend>{operator.displayName}</legend>
          {branches.map((branch) => (
            <label key={branch.id} className={styles.inlineCheck}>
              <input
                type="checkbox"
                checked={hasBranchPair(pairs, operator.userId, branch.id)}
                disabled={disabled}
                onChange={(event) => onChange(withBranchPair(pairs, { userId: operator.userId, branchId: branch.id }, event.target.checked))}
              />
              {branch.name}
            </label>
          ))}
        </fieldset>
      ))}
    </div>
  );
}
