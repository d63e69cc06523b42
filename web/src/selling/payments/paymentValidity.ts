// When the split payments hold together and when the sale may be saved.
import type { CustomerCreditNote } from '../returns/salesReturnRecords';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import type { PaymentDerived, PaymentDialogState } from './paymentDialogState';
import { paymentParts, type SplitPayment } from './paymentParts';
import type { PaymentRoles } from './paymentRoles';

export interface SplitValidityContext {
  totalCop: number;
  roles: PaymentRoles;
  creditNotes: readonly CustomerCreditNote[];
  advanceBalanceCop: number;
  /** True until the advance balance has arrived. */
  advanceLoading: boolean;
  invoiceType: SaleDocumentType;
  finalConsumer: boolean;
  creditBlocked: boolean;
  splitCashReceived?: number;
}

function isWholePositive(amount: number): boolean {
  return Number.isInteger(amount) && amount > 0;
}

function creditNotesHold(payments: readonly SplitPayment[], context: SplitValidityContext): boolean {
  const methodId = context.roles.creditNoteMethod?.id;
  const used = methodId ? payments.filter((payment) => payment.paymentMethodId === methodId) : [];
  const numbers = new Set<string>();
  for (const payment of used) {
    const note = context.creditNotes.find((candidate) => candidate.number === payment.reference);
    if (!note || note.balanceCop !== payment.amountCop || numbers.has(note.number)) return false;
    numbers.add(note.number);
  }
  return true;
}

function advanceHolds(payments: readonly SplitPayment[], advancePart: number, context: SplitValidityContext): boolean {
  const methodId = context.roles.advanceMethod?.id;
  const lines = methodId ? payments.filter((payment) => payment.paymentMethodId === methodId).length : 0;
  if (lines > 1 || advancePart > context.advanceBalanceCop) return false;
  return advancePart === 0 || (!context.advanceLoading && context.invoiceType === 'remittance' && !context.finalConsumer);
}

export function splitPaymentsValid(payments: readonly SplitPayment[], context: SplitValidityContext): boolean {
  if (payments.length === 0) return false;
  if (!payments.every((payment) => payment.paymentMethodId !== '' && isWholePositive(payment.amountCop))) return false;
  const { cashPart, creditPart, advancePart, paidSum } = paymentParts(payments, context.roles);
  if (paidSum !== context.totalCop) return false;
  if (!creditNotesHold(payments, context) || !advanceHolds(payments, advancePart, context)) return false;
  const cashReceived = context.splitCashReceived ?? cashPart;
  if (cashPart > 0 && !(Number.isInteger(cashReceived) && cashReceived >= cashPart)) return false;
  return !(context.creditBlocked && creditPart > 0);
}

export interface SaveConditions {
  saving: boolean;
  creditBlocked: boolean;
  roles: PaymentRoles;
  /** `splitPaymentsValid` of the current payments. */
  splitValid: boolean;
}

/** Whether the save button and F2 may save now. */
export function canSaveSale(state: PaymentDialogState, derived: PaymentDerived, conditions: SaveConditions): boolean {
  if (conditions.saving) return false;
  if (state.paymentMode === 'cash' && !(Number.isInteger(state.receivedCop) && state.receivedCop >= derived.totals.totalCop)) return false;
  if (state.paymentMode === 'split' && !conditions.splitValid) return false;
  if (derived.paymentMethodId === '') return false;
  return !(conditions.creditBlocked && derived.paymentMethodId === conditions.roles.creditMethodId);
}
