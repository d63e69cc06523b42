import { useRef, useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { formatQuantity } from '../../../core/numbers/decimalText';
import { Dialog, DialogSaveShortcut, Field } from '../../../core/ui';
import { createSalesReturnRequestOf, type ReturnRequestDraft } from '../logic/returnRequest';
import { returnLineTotal, returnSummary } from '../logic/returnLineTotal';
import { returnReasonCodes, returnReasonLabels } from '../returnReasonLabels';
import { createSalesReturn } from '../returnsApi';
import type { ReturnDraftLine, ReturnReason, SalesReturn } from '../salesReturnRecords';
import { messageOf } from '../useReturnsReferenceData';
import { returnNotesMaxLength, returnValidationTexts as texts } from './returnValidationTexts';
import styles from '../ReturnsPage.module.css';

export interface ReturnValidationDialogProps {
  customerName: string;
  /** The lines with a quantity above 0. */
  lines: readonly ReturnDraftLine[];
  fromSale: boolean;
  /** Held by the page, so that reopening over the same return keeps its request id and choices. */
  draft: ReturnRequestDraft;
  onDraftChange(draft: ReturnRequestDraft): void;
  tenantId: string;
  onSaved(salesReturn: SalesReturn): void;
  onClose(): void;
}

/** The last look before a return is recorded: its lines, the credit note's total, the reason and a note. */
export function ReturnValidationDialog({ customerName, lines, fromSale, draft, onDraftChange, tenantId, onSaved, onClose }: ReturnValidationDialogProps) {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  // Two F2 presses land before React draws "Guardando…": the lock is read and set synchronously.
  const saveRunning = useRef(false);

  async function save() {
    if (saveRunning.current) return;
    saveRunning.current = true;
    setSaving(true);
    setError('');
    try {
      const { salesReturn } = await createSalesReturn(createSalesReturnRequestOf(draft), tenantId);
      onSaved(salesReturn);
    } catch (failure) {
      setError(messageOf(failure, texts.saveFailed));
    } finally {
      saveRunning.current = false;
      setSaving(false);
    }
  }

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      busy={saving}
      onClose={onClose}
      className="return-validation-dialog"
      footer={
        <button type="button" className="primary-button" disabled={saving} onClick={() => void save()}>
          {saving ? texts.saving : texts.save}
        </button>
      }
    >
      <DialogSaveShortcut onSave={() => void save()} />
      <section aria-label={texts.summary}>
        <h3>{texts.summary}</h3>
        <p>{customerName}</p>
        <ul className={styles.reviewRows}>
          {lines.map((line) => (
            <li key={line.product.id}>
              <span>{texts.lineLabel(line.product.name, formatQuantity(line.quantity))}</span>
              <strong>{formatCop(returnLineTotal(line))}</strong>
            </li>
          ))}
          <li>
            <span>{texts.creditNote}</span>
            <strong>{formatCop(returnSummary(lines).totalCop)}</strong>
          </li>
        </ul>
      </section>
      <Field label={texts.reason}>
        {(control) => (
          <select {...control} value={draft.reason} disabled={saving} onChange={(event) => onDraftChange({ ...draft, reason: event.target.value as ReturnReason })}>
            {returnReasonCodes.map((code) => (
              <option key={code} value={code}>
                {returnReasonLabels[code]}
              </option>
            ))}
          </select>
        )}
      </Field>
      <Field label={texts.notes}>
        {(control) => (
          <textarea
            {...control}
            rows={4}
            maxLength={returnNotesMaxLength}
            placeholder={texts.notesPlaceholder}
            value={draft.notes}
            disabled={saving}
            onChange={(event) => onDraftChange({ ...draft, notes: event.target.value })}
          />
        )}
      </Field>
      <p>{fromSale ? texts.linkedToSale : texts.manualReturn}</p>
      {error ? (
        <p className="commercial-error" role="alert">
          {error}
        </p>
      ) : null}
    </Dialog>
  );
}
