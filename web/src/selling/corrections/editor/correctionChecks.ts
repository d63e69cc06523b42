// The refusals of a correction's save before anything is sent: the replacement, the payments and
// the note, in that order, each with its own message.
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { CorrectionPayment } from '../api/correctionRecords';
import { paymentsSum } from './correctionPaymentModes';
import { correctionEditorTexts as texts } from './correctionEditorTexts';

const correctionNoteMinimum = 8;
export const correctionNoteLimit = 500;

export interface SaveCheckInput {
  /** False only in a replacement not yet confirmed or whose refund rows do not hold. */
  replacementReady: boolean;
  payments: readonly CorrectionPayment[];
  totalCop: number;
  methods: readonly PaymentMethod[];
  note: string;
}

export function saveProblem({ replacementReady, payments, totalCop, methods, note }: SaveCheckInput): string | null {
  if (!replacementReady) return texts.replacementNotReady;
  const known = new Set(methods.map((method) => method.id));
  const paymentsHold =
    payments.length > 0 &&
    paymentsSum(payments) === totalCop &&
    payments.every((payment) => known.has(payment.paymentMethodId) && Number.isFinite(payment.amountCop) && payment.amountCop > 0);
  if (!paymentsHold) return texts.paymentsMismatch;
  if (note.trim().length < correctionNoteMinimum) return texts.noteTooShort;
  return null;
}
