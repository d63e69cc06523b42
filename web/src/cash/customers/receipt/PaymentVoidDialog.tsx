import { useRef, useState, type FormEvent } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { Dialog } from '../../../core/ui/Dialog';
import { Field } from '../../../core/ui/Field';
import { useRemoteData } from '../../../core/ui/useRemoteData';
import type { PortfolioPayment } from '../portfolioRecords';
import { loadPaymentVoidContext } from './loadPaymentVoidContext';
import {
  canConfirmVoid,
  chosenRefundMethod,
  chosenSession,
  initialVoidForm,
  reasonMaxLength,
  referenceMaxLength,
  voidedPayment,
  voidRequestOf,
  type VoidFormState,
} from './voidForm';
import { voidPortfolioPayment } from './voidPortfolioPayment';
import type { PaymentVoidMode } from './voidRecords';
import { voidTexts as texts } from './voidTexts';
import styles from './PaymentVoid.module.css';

export interface PaymentVoidDialogProps {
  tenantId: string;
  payment: PortfolioPayment;
  onClose(): void;
  onVoided(payment: PortfolioPayment): void;
}

const modes: readonly PaymentVoidMode[] = ['recording_error', 'refund'];

function messageOf(failure: unknown, fallback: string): string {
  return (failure instanceof Error && failure.message) || fallback;
}

/** The authorised void of a portfolio payment: the debt comes back and the cash effect lands in a shift of today. */
export function PaymentVoidDialog({ tenantId, payment, onClose, onVoided }: PaymentVoidDialogProps) {
  const reasonRef = useRef<HTMLTextAreaElement>(null);
  const inFlight = useRef(false);
  const [form, setForm] = useState<VoidFormState>(initialVoidForm);
  const [voiding, setVoiding] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const voidContext = useRemoteData((_signal) => loadPaymentVoidContext(tenantId, payment.id), [payment.id, payment.paymentMethodId], {
    tenantId,
    topics: [],
  });
  const context = voidContext.data;
  const sessionId = chosenSession(form, context);
  const refundMethodId = chosenRefundMethod(form, context, payment.paymentMethodId);
  const enabled = canConfirmVoid(form, context, payment.paymentMethodId) && !voiding;
  const contextError = voidContext.error !== null ? voidContext.error || texts.contextFailed : null;
  const errorLine = failure ?? contextError ?? (context?.voided ? texts.alreadyVoided : null);
  const saleNumbers = payment.allocations.map((allocation) => allocation.saleNumber).join(', ');

  function update(change: Partial<VoidFormState>) {
    setForm((previous) => ({ ...previous, ...change }));
  }

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (!enabled || !context || inFlight.current) return;
    inFlight.current = true;
    setVoiding(true);
    setFailure(null);
    try {
      const record = await voidPortfolioPayment(tenantId, voidRequestOf(payment, form, context));
      onVoided(voidedPayment(payment, record));
    } catch (error) {
      setFailure(messageOf(error, texts.voidFailed));
    } finally {
      inFlight.current = false;
      setVoiding(false);
    }
  }

  return (
    <Dialog
      kicker={texts.kicker}
      title={[texts.title, payment.receiptNumber].filter(Boolean).join(' ')}
      closeLabel={texts.close}
      onClose={onClose}
      busy={voiding}
      initialFocus={reasonRef}
      className={styles.dialog}
    >
      <p className={styles.summary}>
        <strong>{payment.customerName}</strong> · <strong>{formatCop(payment.amountCop)}</strong>
      </p>
      <p>
        {texts.restoresDebtOf} {saleNumbers}
        {texts.invoiceStays}
      </p>
      <form className={styles.form} onSubmit={submit} noValidate>
        <Field label={texts.reasonLabel}>
          {(control) => (
            <textarea
              {...control}
              ref={reasonRef}
              required
              minLength={8}
              maxLength={reasonMaxLength}
              placeholder={texts.reasonPlaceholder}
              value={form.reason}
              disabled={voiding}
              onChange={(event) => update({ reason: event.target.value })}
            />
          )}
        </Field>

        <fieldset className={styles.modes} disabled={voiding}>
          <legend>{texts.modeLabel}</legend>
          {modes.map((mode) => (
            <label key={mode} className={styles.mode}>
              <input
                type="radio"
                name="void-mode"
                value={mode}
                checked={form.mode === mode}
                onChange={() => update({ mode, confirmed: false })}
              />
              {texts.modes[mode]}
            </label>
          ))}
          <p className={styles.hint}>{texts.modeHints[form.mode]}</p>
        </fieldset>

        {voidContext.loading && !context && !contextError ? <p role="status">{texts.loadingContext}</p> : null}

        <Field label={texts.sessionLabel}>
          {(control) => (
            <select
              {...control}
              required
              value={sessionId}
              disabled={voiding || !context}
              onChange={(event) => update({ sessionId: event.target.value })}
            >
              <option value="">{texts.sessionPlaceholder}</option>
              {(context?.sessions ?? []).map((session) => (
                <option key={session.id} value={session.id}>
                  {session.name}
                </option>
              ))}
            </select>
          )}
        </Field>
        {context && context.sessions.length === 0 ? (
          <p role="alert" className={styles.alert}>
            {texts.noSession(payment.branchName)}
          </p>
        ) : null}

        {form.mode === 'refund' ? (
          <>
            <Field label={texts.refundMethodLabel}>
              {(control) => (
                <select
                  {...control}
                  required
                  value={refundMethodId}
                  disabled={voiding || !context}
                  onChange={(event) => update({ refundMethodId: event.target.value })}
                >
                  <option value="">{texts.refundMethodPlaceholder}</option>
                  {(context?.paymentMethods ?? []).map((method) => (
                    <option key={method.id} value={method.id}>
                      {method.name}
                    </option>
                  ))}
                </select>
              )}
            </Field>
            <Field label={texts.referenceLabel}>
              {(control) => (
                <input
                  {...control}
                  maxLength={referenceMaxLength}
                  value={form.reference}
                  disabled={voiding}
                  onChange={(event) => update({ reference: event.target.value })}
                />
              )}
            </Field>
          </>
        ) : null}

        <label className={styles.confirmation}>
          <input type="checkbox" checked={form.confirmed} disabled={voiding} onChange={(event) => update({ confirmed: event.target.checked })} />
          {texts.confirmation}
        </label>

        {errorLine ? (
          <p role="alert" className={styles.alert}>
            {errorLine}
          </p>
        ) : null}

        <div className={styles.actions}>
          <button type="button" className="secondary-button" disabled={voiding} onClick={onClose}>
            {texts.back}
          </button>
          <button type="submit" className="primary-button" disabled={!enabled}>
            {voiding ? texts.confirming : texts.confirm}
          </button>
        </div>
      </form>
    </Dialog>
  );
}
