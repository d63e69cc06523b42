import { formatCop } from '../../../core/money/copFormat';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { formatQuantity } from '../logic/movementFormats';
import type { MovementTotals } from '../logic/movementLines';
import { movementTexts } from '../logic/movementTexts';
import styles from './MovementEntry.module.css';

interface MovementActionBarProps {
  kind: InventoryMovementKind;
  totals: MovementTotals;
  canClear: boolean;
  canSubmit: boolean;
  onClear(): void;
  onSubmit(): void;
}

export function MovementActionBar({ kind, totals, canClear, canSubmit, onClear, onSubmit }: MovementActionBarProps) {
  return (
    <footer className={`${styles.actionBar} movement-action-bar`}>
      <dl className={styles.barFigures}>
        <div data-total="lines">
          <dt>{movementTexts.barLines}</dt>
          <dd>{totals.lineCount}</dd>
        </div>
        <div data-total="units">
          <dt>{movementTexts.barUnits(kind)}</dt>
          <dd>{formatQuantity(totals.units)}</dd>
        </div>
        <div data-total="value">
          <dt>{movementTexts.barValue(kind)}</dt>
          <dd>{formatCop(totals.valueCop)}</dd>
        </div>
      </dl>
      <button type="button" className="secondary-button" disabled={!canClear} onClick={onClear}>
        {movementTexts.clearAll}
      </button>
      <button type="button" className="primary-button" disabled={!canSubmit} onClick={onSubmit}>
        {movementTexts.submit(kind)}
      </button>
    </footer>
  );
}
