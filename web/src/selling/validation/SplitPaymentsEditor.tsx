// The lines of a payment split across methods: each with its method, amount and, for transfers
// and cards, an optional account and reference. The rules live in payments/splitPaymentsEditor.
import { formatMoneyInput } from '../../core/money/moneyInput';
import { Field } from '../../core/ui/Field';
import { MoneyField } from '../../core/ui/MoneyField';
import type { CustomerCreditNote } from '../returns/salesReturnRecords';
import type { SplitPayment } from '../payments/paymentParts';
import type { PaymentMethod } from '../../core/records/bootstrapRecords';
import { creditNoteMethodOf } from '../payments/paymentRoles';
import {
  addPaymentLine,
  canAddPaymentLine,
  changePaymentMethod,
  chooseCreditNote,
  chosenCreditNote,
  creditNoteUnavailable,
  paymentAmountText,
  paymentCap,
  removePaymentLine,
  setPaymentDestination,
  setPaymentReference,
  splitBalance,
  splitTextLimit,
  typePaymentAmount,
  type SplitEditorContext,
} from '../payments/splitPaymentsEditor';
import { validationTexts } from './validationTexts';
import styles from './InvoiceValidationDialog.module.css';

export interface SplitPaymentsEditorProps {
  payments: readonly SplitPayment[];
  methods: readonly PaymentMethod[];
  creditMethodId?: string;
  creditBlocked: boolean;
  creditNotes?: readonly CustomerCreditNote[];
  advanceMethodId?: string;
  advanceBalanceCop?: number;
  totalCop: number;
  onChange(payments: SplitPayment[]): void;
}

const noNotes: readonly CustomerCreditNote[] = [];

export function SplitPaymentsEditor({
  payments,
  methods,
  creditMethodId,
  creditBlocked,
  creditNotes = noNotes,
  advanceMethodId,
  advanceBalanceCop = 0,
  totalCop,
  onChange,
}: SplitPaymentsEditorProps) {
  const context: SplitEditorContext = { methods, creditMethodId, creditBlocked, creditNotes, advanceMethodId, advanceBalanceCop, totalCop };
  const creditNoteMethodId = creditNoteMethodOf(methods)?.id;
  const balance = splitBalance(payments, totalCop);

  return (
    <section className={`split-payments ${styles.split}`} aria-label={validationTexts.splitAria}>
      <p className={styles.hint}>{validationTexts.splitIntro}</p>
      {payments.map((payment, index) => {
        const n = index + 1;
        const isNote = Boolean(creditNoteMethodId) && payment.paymentMethodId === creditNoteMethodId;
        const isAdvance = Boolean(advanceMethodId) && payment.paymentMethodId === advanceMethodId;
        const cap = paymentCap(payments, index, context);
        return (
          <div key={index} className={['split-payment-line', isNote ? 'split-payment-line-credit-note' : '', styles.splitLine].filter(Boolean).join(' ')}>
            <Field label={validationTexts.splitLine(n)}>
              {(control) => (
                <select
                  {...control}
                  aria-label={validationTexts.splitMethodAria(n)}
                  value={payment.paymentMethodId}
                  onChange={(event) => onChange(changePaymentMethod(payments, index, event.target.value, context))}
                >
                  {methods.map((method) => (
                    <option key={method.id} value={method.id} disabled={creditBlocked && method.id === creditMethodId}>
                      {method.name}
                    </option>
                  ))}
                </select>
              )}
            </Field>
            {isNote ? (
              <Field label={validationTexts.noteLabel} hint={validationTexts.noteHint}>
                {(control) => (
                  <select
                    {...control}
                    aria-label={validationTexts.noteAria(n)}
                    value={chosenCreditNote(payment, context)?.id ?? ''}
                    onChange={(event) => onChange(chooseCreditNote(payments, index, event.target.value, context))}
                  >
                    <option value="">{validationTexts.choosingNote}</option>
                    {creditNotes.map((note) => (
                      <option key={note.id} value={note.id} disabled={creditNoteUnavailable(payments, index, note, context)}>
                        {validationTexts.noteOption(note.number, note.balanceCop)}
                      </option>
                    ))}
                  </select>
                )}
              </Field>
            ) : null}
            <MoneyField
              label={validationTexts.amountLabel}
              aria-label={validationTexts.amountAria(n)}
              value={formatMoneyInput(paymentAmountText(payment))}
              readOnly={isNote}
              data-cap={cap}
              onChange={(_text, amount) => onChange(typePaymentAmount(payments, index, amount === null ? '' : String(amount), context))}
              hint={isAdvance ? validationTexts.advanceAvailable(advanceBalanceCop) : undefined}
            />
            <button
              type="button"
              className={styles.removePayment}
              aria-label={validationTexts.removeAria(n)}
              disabled={payments.length <= 1}
              onClick={() => onChange(removePaymentLine(payments, index))}
            >
              ×
            </button>
            {isNote || isAdvance ? null : (
              <details className={styles.paymentDetails}>
                <summary>{validationTexts.detailsSummary}</summary>
                <Field label={validationTexts.destinationLabel}>
                  {(control) => (
                    <input
                      {...control}
                      maxLength={splitTextLimit}
                      placeholder={validationTexts.destinationPlaceholder}
                      value={payment.destination ?? ''}
                      onChange={(event) => onChange(setPaymentDestination(payments, index, event.target.value))}
                    />
                  )}
                </Field>
                <Field label={validationTexts.referenceLabel}>
                  {(control) => (
                    <input
                      {...control}
                      maxLength={splitTextLimit}
                      value={payment.reference ?? ''}
                      onChange={(event) => onChange(setPaymentReference(payments, index, event.target.value))}
                    />
                  )}
                </Field>
              </details>
            )}
          </div>
        );
      })}
      <p className={styles.balance} aria-live="polite" data-remaining={balance.remainingCop}>
        {balance.text}
      </p>
      <button type="button" className="secondary-button" disabled={!canAddPaymentLine(payments, totalCop)} onClick={() => onChange(addPaymentLine(payments, context))}>
        {validationTexts.addPayment}
      </button>
      {creditBlocked ? <p className={styles.hint}>{validationTexts.splitCreditBlocked}</p> : null}
    </section>
  );
}
