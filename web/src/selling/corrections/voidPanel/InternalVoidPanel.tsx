// The internal void of a remittance: the goods go back to the warehouse and the money received is
// given back by the chosen methods or kept as an internal credit note. No fiscal document is issued.
import { formatCop } from '../../../core/money/copFormat';
import { Field } from '../../../core/ui';
import { RefundPlanEditor } from '../refund/RefundPlanEditor';
import { refundRowsTotal } from '../refund/refundPlan';
import { useInternalVoid, type InternalVoidInput } from './useInternalVoid';
import { voidPanelTexts as texts } from './voidPanelTexts';
import styles from './InternalVoidPanel.module.css';

export type InternalVoidPanelProps = InternalVoidInput;

const longestVoidNote = 500;

export function InternalVoidPanel(props: InternalVoidPanelProps) {
  const { sale, paymentMethods } = props;
  const state = useInternalVoid(props);
  const { preview, saved, voiding, attempted } = state;
  const locked = voiding || attempted || saved !== null;
  const buttonText = voiding ? texts.voiding : attempted ? texts.retry : texts.confirm;

  return (
    <section className={styles.panel} aria-label={texts.panel}>
      <h2>{texts.heading(sale.number)}</h2>
      <p>{texts.summary(formatCop(sale.totalCop), sale.customerName, sale.locationName)}</p>
      <p className={styles.muted}>{texts.explanation}</p>

      {state.loadingPreview ? (
        <p role="status">{texts.previewLoading}</p>
      ) : preview ? (
        <div className={styles.refund}>
          <h3>{texts.refundHeading}</h3>
          <p>{texts.refundable(formatCop(preview.refundableCop))}</p>
          {preview.advanceRestoredCop > 0 ? <p>{texts.advanceRestored(formatCop(preview.advanceRestoredCop))}</p> : null}
          <RefundPlanEditor
            rows={state.rows}
            onChange={state.changeRows}
            methods={paymentMethods}
            creditNoteAllowed={preview.creditNoteAllowed}
            amount={preview.refundableCop}
            disabled={locked}
          />
          {preview.refundableCop > 0 ? (
            <p aria-live="polite">{texts.selected(formatCop(refundRowsTotal(state.rows)), formatCop(preview.refundableCop))}</p>
          ) : null}
          <p className={styles.muted}>{texts.creditNoteExplained}</p>
        </div>
      ) : (
        <div>
          <button type="button" className="secondary-button" onClick={state.retryPreview}>
            {texts.retryPreview}
          </button>
        </div>
      )}

      <fieldset className={styles.confirmation} disabled={locked}>
        <Field label={texts.note}>
          {(control) => (
            <textarea
              {...control}
              maxLength={longestVoidNote}
              placeholder={texts.notePlaceholder}
              value={state.note}
              onChange={(event) => state.changeNote(event.target.value)}
            />
          )}
        </Field>
        <label className={styles.check}>
          <input type="checkbox" checked={state.confirmed} onChange={(event) => state.setConfirmed(event.target.checked)} />
          <span>{texts.confirmation}</span>
        </label>
      </fieldset>

      {attempted && !voiding && saved === null ? <p role="status">{texts.retryNotice}</p> : null}
      {state.error ? (
        <p className={styles.error} role="alert">
          {state.error}
        </p>
      ) : null}

      <div className={styles.actions}>
        <button type="button" className="primary-button" disabled={!state.canConfirm} onClick={() => void state.confirm()}>
          {buttonText}
        </button>
      </div>
    </section>
  );
}
