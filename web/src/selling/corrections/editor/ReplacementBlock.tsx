// The part of the last review that only a replacement has: how the money received on the original
// goes back, and the operator's confirmation that the original is voided.
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { CorrectionContext } from '../api/correctionRecords';
import { RefundPlanEditor } from '../refund/RefundPlanEditor';
import type { RefundRow } from '../refund/refundPlan';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

export interface ReplacementFlow {
  context: CorrectionContext;
  rows: RefundRow[];
  onRowsChange(rows: RefundRow[]): void;
  confirmed: boolean;
  onConfirmedChange(confirmed: boolean): void;
  /** All of the tenant's methods: the refund editor keeps the refund methods among them. */
  methods: readonly PaymentMethod[];
}

export function ReplacementBlock({ flow, saving }: { flow: ReplacementFlow; saving: boolean }) {
  const { context } = flow;
  const advanceRestoredCop = context.advanceRestoredCop ?? 0;
  return (
    <section className={styles.replacementBlock} aria-label={texts.replacementAria}>
      <h3>{texts.replacementHeading}</h3>
      <p>{texts.pendingDebt(context.remainingCop ?? 0)}</p>
      <p>{texts.refundGuide}</p>
      {advanceRestoredCop > 0 ? <p>{texts.advanceRestored(advanceRestoredCop)}</p> : null}
      <RefundPlanEditor
        rows={flow.rows}
        onChange={flow.onRowsChange}
        methods={flow.methods}
        creditNoteAllowed={context.creditNoteAllowed ?? false}
        amount={context.refundableCop ?? 0}
        disabled={saving}
      />
      <label className={styles.confirm}>
        <input type="checkbox" checked={flow.confirmed} disabled={saving} onChange={(event) => flow.onConfirmedChange(event.target.checked)} />
        {texts.confirmReplacement}
      </label>
    </section>
  );
}
