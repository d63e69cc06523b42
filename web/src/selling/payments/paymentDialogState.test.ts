import { describe, expect, it } from 'vitest';
import { derivePaymentValues, initialPaymentState, withInvoiceDiscount, withPaymentMode, type PaymentDialogState } from './paymentDialogState';
import { consumidorFinal, creditoPropio, efectivo, paymentContext, transferencia, anticipo } from './paymentFixtures.testing';
import { findPaymentRoles } from './paymentRoles';

const context = paymentContext();
const start = initialPaymentState(context);

function split(payments: PaymentDialogState['payments'], splitCashReceived?: number): PaymentDialogState {
  return { ...start, paymentMode: 'split', payments, ...(splitCashReceived === undefined ? {} : { splitCashReceived }) };
}

describe('the payment state when the dialog opens', () => {
  it('starts in cash with the total received and the first other method', () => {
    expect(start).toEqual({ invoiceDiscountPercent: 0, paymentMode: 'cash', receivedCop: 50_000, otherMethodId: transferencia.id, payments: [] });
  });

  it('skips the blocked credit method when it would be the first other method', () => {
    const creditFirst = [efectivo, creditoPropio, transferencia];
    const blocked = paymentContext(consumidorFinal);
    const roles = findPaymentRoles(creditFirst, blocked.creditSettings);
    expect(initialPaymentState({ ...blocked, roles }).otherMethodId).toBe(transferencia.id);
    expect(initialPaymentState({ ...paymentContext(), roles }).otherMethodId).toBe(creditoPropio.id);
  });

  it('has no other method when there is only cash', () => {
    expect(initialPaymentState({ ...context, roles: findPaymentRoles([efectivo], context.creditSettings) }).otherMethodId).toBe('');
  });
});

describe('changes of the payment state', () => {
  it('resets the cash received to the discounted total, with the percent clamped', () => {
    const typed = { ...start, receivedCop: 100_000 };
    expect(withInvoiceDiscount(typed, 5, context)).toMatchObject({ invoiceDiscountPercent: 5, receivedCop: 47_500 });
    expect(withInvoiceDiscount(typed, 150, context)).toMatchObject({ invoiceDiscountPercent: 100, receivedCop: 0 });
    expect(withInvoiceDiscount(typed, 2.345, context).invoiceDiscountPercent).toBe(2.35);
  });

  it('pays the whole total in cash on the first switch to split, and keeps existing lines after', () => {
    const splitState = withPaymentMode({ ...start, receivedCop: 70_000 }, 'split', context);
    expect(splitState).toMatchObject({ paymentMode: 'split', receivedCop: 70_000, payments: [{ paymentMethodId: efectivo.id, amountCop: 50_000 }] });
    const edited = { ...splitState, payments: [{ paymentMethodId: transferencia.id, amountCop: 50_000 }] };
    const back = withPaymentMode(withPaymentMode(edited, 'other', context), 'split', context);
    expect(back.payments).toEqual(edited.payments);
  });

  it.each(['cash', 'other'] as const)('resets the cash received to the total when %s is chosen', (mode) => {
    expect(withPaymentMode({ ...start, receivedCop: 90_000 }, mode, context).receivedCop).toBe(50_000);
  });
});

describe('derivePaymentValues', () => {
  it.each([
    ['cash with 100,000 received', { ...start, receivedCop: 100_000 }, { change: 50_000, shownChange: 50_000, paymentMethodName: 'Efectivo', paymentMethodId: efectivo.id, creditSale: false, totalReceived: 100_000 }],
    ['cash short', { ...start, receivedCop: 40_000 }, { change: 0, totalReceived: 40_000 }],
    ['another method', { ...start, paymentMode: 'other' as const }, { change: 0, paymentMethodName: 'Transferencia', paymentMethodId: transferencia.id, creditSale: false, totalReceived: 50_000 }],
    ['an unknown other method', { ...start, paymentMode: 'other' as const, otherMethodId: 'pm-x' }, { paymentMethodName: 'Otro medio', paymentMethodId: 'pm-x' }],
    ['own credit', { ...start, paymentMode: 'other' as const, otherMethodId: creditoPropio.id, receivedCop: 60_000 }, { change: 10_000, shownChange: 0, paymentMethodName: 'Crédito propio', creditSale: true, totalReceived: 0 }],
    [
      'split 30,000 cash + 20,000 transfer with 40,000 cash received',
      split([{ paymentMethodId: efectivo.id, amountCop: 30_000 }, { paymentMethodId: transferencia.id, amountCop: 20_000 }], 40_000),
      { cashPart: 30_000, paidSum: 50_000, change: 10_000, shownChange: 10_000, totalReceived: 60_000, paymentMethodName: 'Pago combinado', paymentMethodId: efectivo.id, creditSale: false },
    ],
    ['split cash without a typed amount', split([{ paymentMethodId: efectivo.id, amountCop: 50_000 }]), { change: 0, totalReceived: 50_000 }],
    [
      'split with credit and an advance',
      split([{ paymentMethodId: transferencia.id, amountCop: 10_000 }, { paymentMethodId: creditoPropio.id, amountCop: 25_000 }, { paymentMethodId: anticipo.id, amountCop: 15_000 }]),
      { cashPart: 0, creditPart: 25_000, advancePart: 15_000, change: 0, shownChange: 0, totalReceived: 25_000, paymentMethodId: transferencia.id, creditSale: true },
    ],
    ['split without lines', split([]), { paymentMethodId: '', paidSum: 0 }],
  ])('%s', (_case, state, expected) => {
    expect(derivePaymentValues(state, context)).toMatchObject(expected);
  });

  it('sees no credit sale while credit is off, even on the credit method', () => {
    const off = paymentContext(undefined, { ...context.creditSettings, enabled: false });
    const onCredit = split([{ paymentMethodId: creditoPropio.id, amountCop: 50_000 }]);
    expect(derivePaymentValues(onCredit, off)).toMatchObject({ creditPart: 0, creditSale: false, totalReceived: 50_000 });
  });

  it('takes the totals from the discounted lines', () => {
    expect(derivePaymentValues({ ...start, invoiceDiscountPercent: 10 }, context).totals).toMatchObject({ grossTotalCop: 50_000, invoiceDiscountCop: 5_000, totalCop: 45_000 });
  });
});
