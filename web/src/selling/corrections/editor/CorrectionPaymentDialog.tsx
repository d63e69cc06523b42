// The last review of a correction: what the remittance becomes, how it is paid, why it changed
// and, for a replacement, how the money received is given back. It only shows and collects: the
// editor holds the values and runs the save.
import type { ReactNode } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { Dialog } from '../../../core/ui/Dialog';
import { Field } from '../../../core/ui/Field';
import type { Sale } from '../../records/sale';
import reviewStyles from '../../validation/InvoiceValidationDialog.module.css';
import type { CorrectionPayment } from '../api/correctionRecords';
import { correctionNoteLimit } from './correctionChecks';
import { paymentsSum } from './correctionPaymentModes';
import { CorrectionPayments } from './CorrectionPayments';
import { ReplacementBlock, type ReplacementFlow } from './ReplacementBlock';
import { useReviewKeys, walkReviewOnEnter } from './useReviewKeys';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

export interface CorrectionPaymentDialogProps {
  sale: Sale;
  /** The new total. */
  total: number;
  gross: number;
  discount: number;
  lineCount: number;
  /** The correction's methods. */
  methods: readonly PaymentMethod[];
  payments: readonly CorrectionPayment[];
  onPaymentsChange(payments: CorrectionPayment[]): void;
  note: string;
  onNoteChange(note: string): void;
  saving: boolean;
  error: string;
  onSave(): void;
  onClose(): void;
  /** The replacement block; null in a direct edit. */
  protectedFlow: ReplacementFlow | null;
  /** True when the replacement block allows saving, and always without one. */
  protectedReady: boolean;
}

function ReviewRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className={reviewStyles.reviewRow}>
      <dt>{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}

export function CorrectionPaymentDialog(props: CorrectionPaymentDialogProps) {
  const { sale, total, saving, protectedFlow } = props;
  useReviewKeys({ saving, onSave: props.onSave, onClose: props.onClose });
  const saveDisabled = saving || paymentsSum(props.payments) !== total || !props.protectedReady;

  return (
    <Dialog
      kicker={texts.dialogKicker(sale.number)}
      title={texts.dialogTitle}
      closeLabel={texts.dialogClose}
      busy={saving}
      onClose={props.onClose}
      className={`invoice-validation-dialog ${styles.dialog}`}
      footer={
        <>
          {props.error ? (
            <p className={`commercial-error ${reviewStyles.footerMessage}`} role="alert">
              {props.error}
            </p>
          ) : null}
          <button type="button" className="secondary-button" disabled={saving} onClick={props.onClose}>
            {texts.back}
          </button>
          <button type="button" className="primary-button" disabled={saveDisabled} aria-busy={saving || undefined} onClick={props.onSave}>
            {saving ? texts.saving : texts.save}
          </button>
        </>
      }
    >
      <div className={styles.dialogBody} onKeyDown={walkReviewOnEnter}>
        <p className={styles.dialogIntro}>
          {sale.customerName}
          {texts.dialogIntro} {protectedFlow ? texts.replacementSaves : texts.directSaves}
        </p>
        <dl className={reviewStyles.review}>
          <ReviewRow label={texts.documentLabel}>{texts.reviewDocument(sale.number)}</ReviewRow>
          <ReviewRow label={texts.branchLabel}>{sale.branchName || texts.empty}</ReviewRow>
          <ReviewRow label={texts.locationLabel}>{sale.locationName || texts.empty}</ReviewRow>
          <ReviewRow label={texts.customerLabel}>{sale.customerName}</ReviewRow>
          <ReviewRow label={texts.sellerLabel}>{sale.sellerName || texts.empty}</ReviewRow>
          <ReviewRow label={texts.productsLabel}>{texts.productsValue(props.lineCount)}</ReviewRow>
          <ReviewRow label={texts.grossLabel}>{formatCop(props.gross)}</ReviewRow>
          <ReviewRow label={texts.keptDiscountsLabel}>{formatCop(props.discount)}</ReviewRow>
        </dl>
        <h3>{texts.totalsLabel}</h3>
        <dl className={reviewStyles.review}>
          <ReviewRow label={texts.subtotal}>{formatCop(total)}</ReviewRow>
          <ReviewRow label={texts.tax}>{formatCop(0)}</ReviewRow>
          <ReviewRow label={texts.total}>
            <strong className={reviewStyles.reviewTotal}>{formatCop(total)}</strong>
          </ReviewRow>
        </dl>
        {/* A fieldset disables every control of the shared payment pieces while the save runs. */}
        <fieldset className={styles.fields} disabled={saving}>
          <CorrectionPayments methods={props.methods} payments={props.payments} totalCop={total} onPaymentsChange={props.onPaymentsChange} />
          <Field label={texts.noteLabel} className={styles.note}>
            {(control) => (
              <textarea
                {...control}
                maxLength={correctionNoteLimit}
                placeholder={texts.notePlaceholder}
                value={props.note}
                onChange={(event) => props.onNoteChange(event.target.value)}
              />
            )}
          </Field>
        </fieldset>
        {protectedFlow ? <ReplacementBlock flow={protectedFlow} saving={saving} /> : null}
      </div>
    </Dialog>
  );
}
