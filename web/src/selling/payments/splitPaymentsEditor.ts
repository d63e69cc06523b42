// The rules of the split-payments editor: how much each line may hold and what each change does.
import type { CustomerCreditNote } from '../returns/salesReturnRecords';
import type { SplitPayment } from './paymentParts';
import type { PaymentMethod } from '../../core/records/bootstrapRecords';
import { creditNoteMethodOf } from './paymentRoles';
import { paymentTexts } from './paymentTexts';

const maxSplitPayments = 12;
/** Longest destination account or reference of a line. */
export const splitTextLimit = 120;

export interface SplitEditorContext {
  methods: readonly PaymentMethod[];
  creditMethodId?: string;
  creditBlocked: boolean;
  creditNotes: readonly CustomerCreditNote[];
  advanceMethodId?: string;
  advanceBalanceCop: number;
  totalCop: number;
}

function sumOf(payments: readonly SplitPayment[]): number {
  return payments.reduce((sum, payment) => sum + payment.amountCop, 0);
}

function replaceAt(payments: readonly SplitPayment[], index: number, payment: SplitPayment): SplitPayment[] {
  return payments.map((current, at) => (at === index ? payment : current));
}

function isCreditNoteLine(payment: SplitPayment, context: SplitEditorContext): boolean {
  const method = creditNoteMethodOf(context.methods);
  return Boolean(method) && payment.paymentMethodId === method?.id;
}

/** What is left of the total once the other lines are paid. */
function paymentRoom(payments: readonly SplitPayment[], index: number, totalCop: number): number {
  const others = sumOf(payments) - (payments[index]?.amountCop ?? 0);
  return Math.max(0, totalCop - others);
}

/** The note a credit-note line applies, named by its reference. */
export function chosenCreditNote(payment: SplitPayment, context: SplitEditorContext): CustomerCreditNote | undefined {
  return payment.reference ? context.creditNotes.find((note) => note.number === payment.reference) : undefined;
}

/** The most a line may hold: the room, and no more than the advance balance or the chosen note. */
export function paymentCap(payments: readonly SplitPayment[], index: number, context: SplitEditorContext): number {
  const room = paymentRoom(payments, index, context.totalCop);
  const payment = payments[index];
  if (!payment) return 0;
  if (context.advanceMethodId && payment.paymentMethodId === context.advanceMethodId) return Math.min(room, context.advanceBalanceCop);
  if (isCreditNoteLine(payment, context)) return Math.min(room, chosenCreditNote(payment, context)?.balanceCop ?? 0);
  return room;
}

export function changePaymentMethod(
  payments: readonly SplitPayment[],
  index: number,
  methodId: string,
  context: SplitEditorContext,
): SplitPayment[] {
  const payment = payments[index];
  if (!payment) return [...payments];
  const room = paymentRoom(payments, index, context.totalCop);
  const creditNoteMethodId = creditNoteMethodOf(context.methods)?.id;
  if (methodId === creditNoteMethodId) return replaceAt(payments, index, { paymentMethodId: methodId, amountCop: 0, reference: '' });
  if (context.advanceMethodId && methodId === context.advanceMethodId) {
    return replaceAt(payments, index, { paymentMethodId: methodId, amountCop: Math.min(room, context.advanceBalanceCop) });
  }
  if (isCreditNoteLine(payment, context)) {
    const { reference: _dropped, ...rest } = payment;
    return replaceAt(payments, index, { ...rest, paymentMethodId: methodId, amountCop: room });
  }
  return replaceAt(payments, index, { ...payment, paymentMethodId: methodId });
}

/** A note is applied whole, so it cannot go on a line with less room, nor on two lines. */
export function creditNoteUnavailable(
  payments: readonly SplitPayment[],
  index: number,
  note: CustomerCreditNote,
  context: SplitEditorContext,
): boolean {
  if (note.balanceCop > paymentRoom(payments, index, context.totalCop)) return true;
  return payments.some((payment, at) => at !== index && isCreditNoteLine(payment, context) && payment.reference === note.number);
}

/** Choosing a note puts its whole balance on the line; no note leaves the line empty. */
export function chooseCreditNote(
  payments: readonly SplitPayment[],
  index: number,
  noteId: string,
  context: SplitEditorContext,
): SplitPayment[] {
  const payment = payments[index];
  if (!payment) return [...payments];
  const note = context.creditNotes.find((candidate) => candidate.id === noteId);
  return replaceAt(payments, index, { ...payment, amountCop: note?.balanceCop ?? 0, reference: note?.number ?? '' });
}

/** A typed amount, limited to the line's cap; an empty field holds 0. */
export function typePaymentAmount(
  payments: readonly SplitPayment[],
  index: number,
  text: string,
  context: SplitEditorContext,
): SplitPayment[] {
  const payment = payments[index];
  if (!payment) return [...payments];
  const typed = text.trim() === '' ? 0 : Number(text);
  const amountCop = Number.isFinite(typed) ? Math.min(typed, paymentCap(payments, index, context)) : 0;
  return replaceAt(payments, index, { ...payment, amountCop });
}

/** The text of a line's "Valor": an empty amount shows empty. */
export function paymentAmountText(payment: SplitPayment): string {
  return payment.amountCop === 0 ? '' : String(payment.amountCop);
}

function withText(payments: readonly SplitPayment[], index: number, key: 'destination' | 'reference', text: string): SplitPayment[] {
  const payment = payments[index];
  if (!payment) return [...payments];
  const { [key]: _previous, ...rest } = payment;
  const cut = text.slice(0, splitTextLimit);
  return replaceAt(payments, index, cut ? { ...rest, [key]: cut } : rest);
}

export function setPaymentDestination(payments: readonly SplitPayment[], index: number, text: string): SplitPayment[] {
  return withText(payments, index, 'destination', text);
}

export function setPaymentReference(payments: readonly SplitPayment[], index: number, text: string): SplitPayment[] {
  return withText(payments, index, 'reference', text);
}

export function splitBalance(payments: readonly SplitPayment[], totalCop: number): { remainingCop: number; text: string } {
  const remainingCop = totalCop - sumOf(payments);
  const text =
    remainingCop === 0
      ? paymentTexts.balanceComplete
      : remainingCop > 0
        ? paymentTexts.balanceMissing(remainingCop)
        : paymentTexts.balanceExceeded(-remainingCop);
  return { remainingCop, text };
}

export function canAddPaymentLine(payments: readonly SplitPayment[], totalCop: number): boolean {
  return payments.length < maxSplitPayments && totalCop - sumOf(payments) > 0;
}

/** A new line pays what remains with the first method that is not the store's credit. */
export function addPaymentLine(payments: readonly SplitPayment[], context: SplitEditorContext): SplitPayment[] {
  if (!canAddPaymentLine(payments, context.totalCop)) return [...payments];
  const method = context.methods.find((candidate) => candidate.id !== context.creditMethodId);
  if (!method) return [...payments];
  return [...payments, { paymentMethodId: method.id, amountCop: Math.max(0, context.totalCop - sumOf(payments)) }];
}

/** The last line stays. */
export function removePaymentLine(payments: readonly SplitPayment[], index: number): SplitPayment[] {
  return payments.length <= 1 ? [...payments] : payments.filter((_payment, at) => at !== index);
}
