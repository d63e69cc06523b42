// The payment state of the sale validation dialog and the values worked out from it.
import type { CreditSettings } from '../../settings';
import { computeSaleTotals, type SaleArithmeticLine } from '../logic/saleAllocation';
import type { SaleTotals } from '../records/sale';
import { clampPercent } from '../logic/percent';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import { paymentParts, type PaymentParts, type SplitPayment } from './paymentParts';
import type { PaymentRoles } from './paymentRoles';
import { paymentTexts } from './paymentTexts';

export type PaymentMode = 'cash' | 'other' | 'split';

export interface PaymentDialogState {
  invoiceDiscountPercent: number;
  paymentMode: PaymentMode;
  /** Cash received in cash mode. */
  receivedCop: number;
  otherMethodId: string;
  payments: SplitPayment[];
  /** Cash received in split mode; absent until typed, meaning exactly the cash part. */
  splitCashReceived?: number;
}

export interface PaymentContext {
  /** The lines frozen when the dialog opened. */
  lines: readonly SaleArithmeticLine[];
  invoiceType: SaleDocumentType;
  roles: PaymentRoles;
  creditSettings: CreditSettings;
  creditBlocked: boolean;
}

export interface PaymentDerived extends PaymentParts {
  totals: SaleTotals;
  change: number;
  /** What "Cambio" shows: a credit sale outside split mode gives no change. */
  shownChange: number;
  /** The payment as the document names it. */
  paymentMethodName: string;
  /** The payment method the request carries; empty when there is none. */
  paymentMethodId: string;
  creditSale: boolean;
  totalReceived: number;
}

function totalOf(context: PaymentContext, invoiceDiscountPercent: number): number {
  return computeSaleTotals(context.lines, context.invoiceType, invoiceDiscountPercent).totalCop;
}

export function initialPaymentState(context: PaymentContext): PaymentDialogState {
  const { otherMethods, creditMethodId } = context.roles;
  const usable = context.creditBlocked ? otherMethods.filter((method) => method.id !== creditMethodId) : otherMethods;
  return {
    invoiceDiscountPercent: 0,
    paymentMode: 'cash',
    receivedCop: totalOf(context, 0),
    otherMethodId: usable[0]?.id ?? otherMethods[0]?.id ?? '',
    payments: [],
  };
}

/** A new invoice discount also resets the cash received to the new total. */
export function withInvoiceDiscount(state: PaymentDialogState, value: number, context: PaymentContext): PaymentDialogState {
  const invoiceDiscountPercent = clampPercent(value);
  return { ...state, invoiceDiscountPercent, receivedCop: totalOf(context, invoiceDiscountPercent) };
}

/** Cash and other reset the cash received; the first switch to split pays the whole total in cash. */
export function withPaymentMode(state: PaymentDialogState, mode: PaymentMode, context: PaymentContext): PaymentDialogState {
  const totalCop = totalOf(context, state.invoiceDiscountPercent);
  if (mode !== 'split') return { ...state, paymentMode: mode, receivedCop: totalCop };
  const cashMethod = context.roles.cashMethod;
  if (state.payments.length > 0 || !cashMethod) return { ...state, paymentMode: mode };
  return { ...state, paymentMode: mode, payments: [{ paymentMethodId: cashMethod.id, amountCop: totalCop }] };
}

function methodNameOf(state: PaymentDialogState, roles: PaymentRoles): string {
  if (state.paymentMode === 'split') return paymentTexts.splitMethodName;
  if (state.paymentMode === 'cash') return roles.cashMethod?.name ?? paymentTexts.cashMethodName;
  return roles.otherMethods.find((method) => method.id === state.otherMethodId)?.name ?? paymentTexts.otherMethodName;
}

function methodIdOf(state: PaymentDialogState, roles: PaymentRoles): string {
  if (state.paymentMode === 'split') return state.payments[0]?.paymentMethodId ?? '';
  if (state.paymentMode === 'cash') return roles.cashMethod?.id ?? '';
  return state.otherMethodId;
}

export function derivePaymentValues(state: PaymentDialogState, context: PaymentContext): PaymentDerived {
  const { roles } = context;
  const totals = computeSaleTotals(context.lines, context.invoiceType, state.invoiceDiscountPercent);
  const parts = paymentParts(state.payments, roles);
  const split = state.paymentMode === 'split';
  const change = split
    ? parts.cashPart > 0
      ? Math.max(0, (state.splitCashReceived ?? parts.cashPart) - parts.cashPart)
      : 0
    : Math.max(0, state.receivedCop - totals.totalCop);
  const paymentMethodId = methodIdOf(state, roles);
  const creditSale =
    context.creditSettings.enabled &&
    (split ? parts.creditPart > 0 : Boolean(roles.creditMethodId) && paymentMethodId === roles.creditMethodId);
  return {
    ...parts,
    totals,
    change,
    shownChange: creditSale && !split ? 0 : change,
    paymentMethodName: methodNameOf(state, roles),
    paymentMethodId,
    creditSale,
    totalReceived: split ? parts.paidSum - parts.creditPart + change : creditSale ? 0 : state.receivedCop,
  };
}
