// The last look at a purchase before it is saved: dates, notes, how it was paid and what was
// withheld. Only its close button closes it, so a stray Escape never loses a half-made split.
import { useRef, useState } from 'react';
import { Dialog } from '../../core/ui/Dialog';
import { DialogSaveShortcut } from '../../core/ui/DialogSaveShortcut';
import { Field } from '../../core/ui/Field';
import { createPurchase } from '../api/purchasingApi';
import { isSplitValid } from '../logic/paymentSplit';
import { purchaseFailureMessage, purchaseSavedMessage, purchaseSaveTexts } from '../logic/purchaseMessages';
import { purchaseRequestContent } from '../logic/purchaseRequest';
import { formatPurchaseCop, formatPurchaseQuantity, todayInBogota } from '../logic/purchaseText';
import { lineTotalCop, type PurchaseTotals } from '../logic/purchaseTotals';
import { effectiveWithholdings } from '../logic/withholdings';
import { PurchasePaymentSplit } from '../payment/PurchasePaymentSplit';
import { WithholdingEditor } from '../payment/WithholdingEditor';
import type { PurchasePayment } from '../records/payment';
import type { Purchase, PurchaseLineDraft, PurchaseRequestContent } from '../records/purchase';
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import type { Supplier } from '../records/supplier';
import type { PurchaseWithholding } from '../records/withholding';
import { confirmationTexts as texts } from './confirmationTexts';
import { PurchaseTotalsRows } from './PurchaseTotalsRows';
import styles from './PurchaseConfirmation.module.css';
import { DateInput } from '../../core/ui';

export interface PurchaseConfirmationDialogProps {
  tenantId: string;
  supplier: Supplier;
  supplierInvoiceNumber: string;
  invoiceDate: string;
  locationId: string;
  locationName: string;
  lines: readonly PurchaseLineDraft[];
  totals: PurchaseTotals;
  paymentMethods: readonly PurchasePaymentMethod[];
  payments: readonly PurchasePayment[];
  onPaymentsChange(payments: PurchasePayment[]): void;
  creditDays: number;
  onCreditDaysChange(days: number): void;
  withholdings: readonly PurchaseWithholding[];
  onWithholdingsChange(withholdings: PurchaseWithholding[]): void;
  deliveredAt: string;
  onDeliveredAtChange(date: string): void;
  paymentDate: string;
  onPaymentDateChange(date: string): void;
  notes: string;
  onNotesChange(notes: string): void;
  /** The key of this content: the same for a retry of the same content, a new one for changed content. */
  keyFor(content: PurchaseRequestContent): string;
  /** The page's status line: the refusal, the failure or the success of a save. */
  onMessage(message: string): void;
  onClose(): void;
  /** After a confirmed save; the page resets its form, closes this dialog and shows the receipt. */
  onSaved(purchase: Purchase): void;
}

export function PurchaseConfirmationDialog(props: PurchaseConfirmationDialogProps) {
  const { totals, payments, paymentDate } = props;
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  // Set before the next render, so a second F2 while the request is out starts nothing.
  const savingNow = useRef(false);
  const today = todayInBogota();
  const splitValid = isSplitValid(payments, totals.netCop, paymentDate, today);

  function refuse(message: string) {
    setFailure(message);
    props.onMessage(message);
  }

  async function save() {
    if (savingNow.current) return;
    if (!splitValid) {
      refuse(purchaseSaveTexts.invalidSplit);
      return;
    }
    const content = purchaseRequestContent(
      {
        supplierId: props.supplier.id,
        supplierInvoiceNumber: props.supplierInvoiceNumber,
        invoiceDate: props.invoiceDate,
        deliveredAt: props.deliveredAt,
        paymentDate,
        locationId: props.locationId,
        lines: props.lines,
        payments,
        withholdings: props.withholdings,
        notes: props.notes,
      },
      today,
    );
    savingNow.current = true;
    setSaving(true);
    try {
      const answer = await createPurchase({ ...content, idempotencyKey: props.keyFor(content) }, props.tenantId);
      props.onMessage(purchaseSavedMessage(answer.purchase, payments));
      props.onSaved(answer.purchase);
    } catch (error) {
      refuse(purchaseFailureMessage(error));
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  }

  const footer = (
    <>
      {failure ? (
        <div className={styles.failure} role="alert">
          <strong>{purchaseSaveTexts.failureTitle}</strong>
          <p>{failure}</p>
        </div>
      ) : null}
      <button type="button" className="primary-button" disabled={saving || !splitValid} onClick={() => void save()}>
        {saving ? texts.saving : texts.save}
      </button>
    </>
  );

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      closeLabel={texts.close}
      closeOnEscape={false}
      busy={saving}
      onClose={props.onClose}
      footer={footer}
      className={styles.dialog}
    >
      <DialogSaveShortcut onSave={() => void save()} />
      <p className={styles.subtitle}>{texts.subtitle(props.supplier.name, props.supplierInvoiceNumber)}</p>
      <div className={styles.columns}>
        <div className={styles.column}>
          <div className={styles.fields}>
            <Field label={texts.deliveredAt}>
              {(control) => <DateInput {...control} value={props.deliveredAt} onChange={(date) => props.onDeliveredAtChange(date)} />}
            </Field>
            <Field label={texts.notes}>
              {(control) => (
                <input {...control} placeholder={texts.notesPlaceholder} value={props.notes} onChange={(event) => props.onNotesChange(event.target.value)} />
              )}
            </Field>
          </div>
          <section className={styles.summary} aria-label={texts.summaryHeading}>
            <h3>{texts.summaryHeading}</h3>
            <p>{texts.summaryLead(props.lines.length, props.locationName)}</p>
            <ul className={styles.lines}>
              {props.lines.map((line) => (
                <li key={line.productId}>
                  <span>{texts.summaryLine(line.name, formatPurchaseQuantity(line.quantity))}</span>
                  <span>{formatPurchaseCop(lineTotalCop(line))}</span>
                </li>
              ))}
            </ul>
            <PurchaseTotalsRows totals={totals} className={styles.totals} />
          </section>
        </div>
        <div className={styles.column}>
          <Field label={texts.paymentDate} hint={texts.paymentDateHint}>
            {(control) => (
              <DateInput {...control} required max={today} value={paymentDate} onChange={(date) => props.onPaymentDateChange(date)} />
            )}
          </Field>
          <PurchasePaymentSplit
            totalCop={totals.netCop}
            payments={payments}
            creditDays={props.creditDays}
            paymentMethods={props.paymentMethods}
            onChange={(next, days) => {
              props.onPaymentsChange(next);
              if (days !== props.creditDays) props.onCreditDaysChange(days);
            }}
          />
          <p className={styles.cashNote}>
            <strong>{texts.cashNoteLead}</strong>
            {texts.cashNote}
          </p>
          <WithholdingEditor
            withholdings={props.withholdings}
            subtotalCop={totals.subtotalCop}
            taxCop={totals.taxCop}
            onChange={props.onWithholdingsChange}
          />
          {effectiveWithholdings(props.withholdings).length === 0 ? <p className={styles.noWithholdings}>{texts.noWithholdings}</p> : null}
        </div>
      </div>
    </Dialog>
  );
}
