import type { PortfolioPayment } from '../portfolioRecords';
import type { PaymentVoidContext, PaymentVoidMode, PaymentVoidRecord, PaymentVoidRequest } from './voidRecords';

const reasonMinLength = 8;
export const reasonMaxLength = 500;
export const referenceMaxLength = 160;

/** What the operator has entered; a null choice is one not made yet, which the context may fill. */
export interface VoidFormState {
  reason: string;
  mode: PaymentVoidMode;
  sessionId: string | null;
  refundMethodId: string | null;
  reference: string;
  confirmed: boolean;
}

export const initialVoidForm: VoidFormState = {
  reason: '',
  mode: 'recording_error',
  sessionId: null,
  refundMethodId: null,
  reference: '',
  confirmed: false,
};

/** The shift the adjustment goes to: the operator's choice, else the only open one. */
export function chosenSession(form: VoidFormState, context: PaymentVoidContext | undefined): string {
  if (form.sessionId !== null) return form.sessionId;
  return context?.sessions.length === 1 ? context.sessions[0]!.id : '';
}

/** The method the money goes back by: the operator's choice, else the payment's own when it may be used. */
export function chosenRefundMethod(form: VoidFormState, context: PaymentVoidContext | undefined, paymentMethodId: string): string {
  if (form.refundMethodId !== null) return form.refundMethodId;
  return context?.paymentMethods.some((method) => method.id === paymentMethodId) ? paymentMethodId : '';
}

export function canConfirmVoid(form: VoidFormState, context: PaymentVoidContext | undefined, paymentMethodId: string): boolean {
  return (
    context !== undefined &&
    !context.voided &&
    chosenSession(form, context) !== '' &&
    form.reason.trim().length >= reasonMinLength &&
    form.confirmed &&
    (form.mode !== 'refund' || chosenRefundMethod(form, context, paymentMethodId) !== '')
  );
}

export function voidRequestOf(payment: PortfolioPayment, form: VoidFormState, context: PaymentVoidContext): PaymentVoidRequest {
  return {
    paymentId: payment.id,
    expectedAmount: payment.amountCop,
    reason: form.reason.trim(),
    mode: form.mode,
    cashSessionId: chosenSession(form, context),
    ...(form.mode === 'refund' ? { refundPaymentMethodId: chosenRefundMethod(form, context, payment.paymentMethodId) } : {}),
    reference: form.reference.trim(),
  };
}

/** The payment as its receipt shows it once the void is stored. */
export function voidedPayment(payment: PortfolioPayment, record: PaymentVoidRecord): PortfolioPayment {
  return { ...payment, status: 'voided', voidedAt: record.created_at, voidedBy: record.created_by, voidReason: record.reason };
}
