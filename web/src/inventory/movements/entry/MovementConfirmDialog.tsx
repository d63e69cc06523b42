import { useRef } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { EntryIcon, ExitIcon } from '../../../core/theme/icons';
import { Dialog } from '../../../core/ui/Dialog';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { formatQuantity } from '../logic/movementFormats';
import type { MovementTotals } from '../logic/movementLines';
import { movementTexts } from '../logic/movementTexts';
import styles from './MovementEntry.module.css';

interface MovementConfirmDialogProps {
  kind: InventoryMovementKind;
  locationName: string;
  totals: MovementTotals;
  note: string;
  saving: boolean;
  onNote(text: string): void;
  onCancel(): void;
  onConfirm(): void;
}

/** The last look before the stock changes, with the movement's optional note. */
export function MovementConfirmDialog({ kind, locationName, totals, note, saving, onNote, onCancel, onConfirm }: MovementConfirmDialogProps) {
  const noteRef = useRef<HTMLTextAreaElement>(null);
  const Icon = kind === 'entry' ? EntryIcon : ExitIcon;
  return (
    <Dialog
      title={movementTexts.confirmTitle(kind)}
      kicker={movementTexts.confirmKicker}
      busy={saving}
      onClose={onCancel}
      initialFocus={noteRef}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={saving} onClick={onCancel}>
            {movementTexts.cancel}
          </button>
          <button type="button" className="primary-button" disabled={saving} onClick={onConfirm}>
            {saving ? movementTexts.saving : movementTexts.confirm}
          </button>
        </>
      }
    >
      <Icon aria-hidden="true" className={styles.confirmIcon} />
      <p>{movementTexts.confirmText(locationName)}</p>
      <dl className={styles.confirmSummary}>
        <div>
          <dt>{movementTexts.summaryLines}</dt>
          <dd>{totals.lineCount}</dd>
        </div>
        <div>
          <dt>{movementTexts.summaryUnits}</dt>
          <dd>{formatQuantity(totals.units)}</dd>
        </div>
        <div>
          <dt>{movementTexts.summaryValue}</dt>
          <dd>{formatCop(totals.valueCop)}</dd>
        </div>
      </dl>
      <label className={styles.noteField}>
        {movementTexts.noteLabel}
        <textarea ref={noteRef} rows={3} maxLength={500} placeholder={movementTexts.notePlaceholder} value={note} disabled={saving} onChange={(event) => onNote(event.target.value)} />
      </label>
    </Dialog>
  );
}
