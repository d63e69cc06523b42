import { useId, useRef, useState } from 'react';
import { Dialog } from '../../core/ui/Dialog';
import { TextField } from '../../core/ui/TextField';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import type { SupplierPayable } from './payableRecords';
import { dueText, type PayableUrgency } from './payableUrgency';
import { paymentDialogTexts as texts } from './payablesTexts';
import { amountProblem, confirmLabel, isPayableAmount, isPresetPressed, outcomeLine, presetAmount, type AmountPreset } from './paymentAmount';
import type { SupplierPaymentDraft } from './paymentAttempt';
import styles from './SupplierPaymentDialog.module.css';
import { DateField } from '../../core/ui';

export interface SupplierPaymentDialogProps {
  payable: SupplierPayable;
  urgency: PayableUrgency;
  daysUntilDue: number;
  today: string;
  paymentMethods: readonly PurchasePaymentMethod[];
  /** Remembered by the board across payments. */
  paymentMethodId: string;
  onPaymentMethodChange(id: string): void;
  saving: boolean;
  error: string | null;
  onPay(draft: SupplierPaymentDraft): void;
  onClose(): void;
}

const presets: readonly AmountPreset[] = ['whole', 'half', 'other'];

/**
 * Pays one supplier invoice in whole or in part. It opens on the whole balance; a reload of the
 * board hands it the fresh copy of its invoice, and the values typed stay.
 */
export function SupplierPaymentDialog(props: SupplierPaymentDialogProps) {
  const { payable, urgency, today, paymentMethods, paymentMethodId, saving, error } = props;
  const [amountCop, setAmountCop] = useState(payable.balanceCop);
  const [paidAt, setPaidAt] = useState(today);
  const [reference, setReference] = useState('');
  const [notes, setNotes] = useState('');
  const amountInput = useRef<HTMLInputElement>(null);
  const amountStepId = useId();
  const methodStepId = useId();
  const balanceCop = payable.balanceCop;
  const canPay = !saving && paymentMethodId !== '' && isPayableAmount(amountCop, balanceCop);

  const footer = (
    <>
      <button type="button" className="secondary-button" disabled={saving} onClick={props.onClose}>
        {texts.cancel}
      </button>
      <button
        type="button"
        className="primary-button"
        disabled={!canPay}
        onClick={() => props.onPay({ amountCop, paymentMethodId, paidAt, reference, notes })}
      >
        {confirmLabel(amountCop, saving)}
      </button>
    </>
  );

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      closeLabel={texts.close}
      busy={saving}
      onClose={props.onClose}
      initialFocus={amountInput}
      footer={footer}
      className={styles.dialog}
    >
      <p className={styles.subject}>{texts.subject(payable.supplierName, payable.supplierInvoiceNumber)}</p>
      <div className={styles.balance} data-urgency={urgency}>
        <span>{texts.balance}</span>
        <strong>{formatPurchaseCop(balanceCop)}</strong>
        <span>{dueText(props.daysUntilDue)}</span>
      </div>

      <section className={styles.step} aria-labelledby={amountStepId}>
        <h3 id={amountStepId}>{texts.amountStep}</h3>
        <div className={styles.choices}>
          {presets.map((preset) => (
            <button
              key={preset}
              type="button"
              className={styles.choice}
              aria-pressed={isPresetPressed(preset, amountCop, balanceCop)}
              onClick={() => setAmountCop(presetAmount(preset, balanceCop))}
            >
              {texts.presets[preset]}
            </button>
          ))}
        </div>
        <TextField
          ref={amountInput}
          label={texts.amountLabel}
          type="number"
          min={1}
          step={1}
          inputMode="numeric"
          value={amountCop === 0 ? '' : String(amountCop)}
          error={amountProblem(amountCop, balanceCop)}
          onChange={(event) => setAmountCop(event.target.value === '' ? 0 : Number(event.target.value))}
        />
      </section>

      <section className={styles.step} aria-labelledby={methodStepId}>
        <h3 id={methodStepId}>{texts.methodStep}</h3>
        <div className={styles.choices}>
          {paymentMethods.map((method) => (
            <button
              key={method.id}
              type="button"
              className={styles.choice}
              aria-pressed={method.id === paymentMethodId}
              onClick={() => props.onPaymentMethodChange(method.id)}
            >
              {method.name}
            </button>
          ))}
        </div>
      </section>

      <p className={styles.outcome} data-paid-in-full={amountCop === balanceCop || undefined}>
        {outcomeLine(amountCop, balanceCop)}
      </p>

      <details className={styles.optional}>
        <summary>
          {texts.optional} <span className={styles.optionalMark}>{texts.optionalMark}</span>
        </summary>
        <div className={styles.optionalFields}>
          <DateField label={texts.paidAt} value={paidAt} onChange={(date) => setPaidAt(date)} />
          <TextField label={texts.reference} value={reference} onChange={(event) => setReference(event.target.value)} />
          <TextField label={texts.notes} value={notes} onChange={(event) => setNotes(event.target.value)} />
        </div>
      </details>

      {error ? (
        <p className="form-message error-message" role="alert">
          {error}
        </p>
      ) : null}
    </Dialog>
  );
}
