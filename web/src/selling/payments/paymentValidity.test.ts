import { describe, expect, it } from 'vitest';
import { derivePaymentValues, initialPaymentState, type PaymentDialogState } from './paymentDialogState';
import { anticipo, consumidorFinal, creditNotes, creditoPropio, efectivo, notaCredito, paymentContext, transferencia } from './paymentFixtures.testing';
import type { SplitPayment } from './paymentParts';
import { canSaveSale, splitPaymentsValid, type SplitValidityContext } from './paymentValidity';

const context = paymentContext();

function validity(overrides: Partial<SplitValidityContext> = {}): SplitValidityContext {
  return {
    totalCop: 50_000,
    roles: context.roles,
    creditNotes,
    advanceBalanceCop: 30_000,
    advanceLoading: false,
    invoiceType: 'remittance',
    finalConsumer: false,
    creditBlocked: false,
    ...overrides,
  };
}

function pay(paymentMethodId: string, amountCop: number, reference?: string): SplitPayment {
  return { paymentMethodId, amountCop, ...(reference === undefined ? {} : { reference }) };
}

describe('splitPaymentsValid', () => {
  it.each<[string, SplitPayment[], Partial<SplitValidityContext>, boolean]>([
    ['cash and a transfer that add up', [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)], {}, true],
    // 1: at least one payment, each with a method and a whole amount above 0
    ['no payment', [], { totalCop: 0 }, false],
    ['a line without a method', [pay('', 50_000)], {}, false],
    ['a zero line', [pay(efectivo.id, 50_000), pay(transferencia.id, 0)], {}, false],
    ['an amount with cents', [pay(efectivo.id, 30_000.5), pay(transferencia.id, 19_999.5)], {}, false],
    // 2: the payments add up exactly to the total
    ['payments short of the total', [pay(efectivo.id, 30_000)], {}, false],
    ['payments above the total', [pay(efectivo.id, 30_000), pay(transferencia.id, 25_000)], {}, false],
    // 3: credit notes
    ['a note at its balance', [pay(notaCredito.id, 20_000, 'NC-1'), pay(efectivo.id, 30_000)], {}, true],
    ['a note below its balance', [pay(notaCredito.id, 15_000, 'NC-1'), pay(efectivo.id, 35_000)], {}, false],
    ['a note that was not loaded', [pay(notaCredito.id, 20_000, 'NC-9'), pay(efectivo.id, 30_000)], {}, false],
    ['a credit-note line without a note', [pay(notaCredito.id, 20_000, ''), pay(efectivo.id, 30_000)], {}, false],
    ['one note on two lines', [pay(notaCredito.id, 8_000, 'NC-2'), pay(notaCredito.id, 8_000, 'NC-2'), pay(efectivo.id, 34_000)], {}, false],
    ['notes not loaded (offline)', [pay(notaCredito.id, 20_000, 'NC-1'), pay(efectivo.id, 30_000)], { creditNotes: [] }, false],
    // 4: the advance
    ['an advance within the balance', [pay(anticipo.id, 30_000), pay(efectivo.id, 20_000)], {}, true],
    ['an advance above the balance', [pay(anticipo.id, 35_000), pay(efectivo.id, 15_000)], {}, false],
    ['two advance lines that fit the balance', [pay(anticipo.id, 10_000), pay(anticipo.id, 10_000), pay(efectivo.id, 30_000)], {}, false],
    ['an advance while the balance loads', [pay(anticipo.id, 10_000), pay(efectivo.id, 40_000)], { advanceLoading: true }, false],
    ['an advance on an electronic invoice', [pay(anticipo.id, 10_000), pay(efectivo.id, 40_000)], { invoiceType: 'electronic' }, false],
    ['an advance for Consumidor final', [pay(anticipo.id, 10_000), pay(efectivo.id, 40_000)], { finalConsumer: true }, false],
    ['no advance while the balance loads', [pay(efectivo.id, 50_000)], { advanceLoading: true, advanceBalanceCop: 0 }, true],
    // 5: the cash received covers the cash part
    ['cash received above the cash part', [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)], { splitCashReceived: 40_000 }, true],
    ['cash received below the cash part', [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)], { splitCashReceived: 29_999 }, false],
    ['cash received with cents', [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)], { splitCashReceived: 30_000.5 }, false],
    ['cash received left empty', [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)], { splitCashReceived: Number.NaN }, false],
    // 6: no credit for a blocked customer
    ['credit for an identified customer', [pay(creditoPropio.id, 50_000)], {}, true],
    ['credit while blocked', [pay(creditoPropio.id, 10_000), pay(efectivo.id, 40_000)], { creditBlocked: true }, false],
  ])('%s: %s', (_case, payments, overrides, valid) => {
    expect(splitPaymentsValid(payments, validity(overrides))).toBe(valid);
  });
});

describe('canSaveSale', () => {
  const start = initialPaymentState(context);
  const blockedContext = paymentContext(consumidorFinal);

  function canSave(state: PaymentDialogState, options: { saving?: boolean; splitValid?: boolean; blocked?: boolean } = {}) {
    const used = options.blocked ? blockedContext : context;
    return canSaveSale(state, derivePaymentValues(state, used), {
      saving: options.saving ?? false,
      creditBlocked: used.creditBlocked,
      roles: used.roles,
      splitValid: options.splitValid ?? true,
    });
  }

  it.each<[string, PaymentDialogState, Parameters<typeof canSave>[1], boolean]>([
    ['cash at the total', start, {}, true],
    ['cash above the total', { ...start, receivedCop: 100_000 }, {}, true],
    ['while a save runs', start, { saving: true }, false],
    ['cash short', { ...start, receivedCop: 49_999 }, {}, false],
    ['cash with cents', { ...start, receivedCop: 50_000.5 }, {}, false],
    ['another method', { ...start, paymentMode: 'other' }, {}, true],
    ['another mode without a method', { ...start, paymentMode: 'other', otherMethodId: '' }, {}, false],
    ['credit for an identified customer', { ...start, paymentMode: 'other', otherMethodId: creditoPropio.id }, {}, true],
    ['credit for Consumidor final', { ...start, paymentMode: 'other', otherMethodId: creditoPropio.id }, { blocked: true }, false],
    ['valid split payments', { ...start, paymentMode: 'split', payments: [pay(efectivo.id, 50_000)] }, {}, true],
    ['invalid split payments', { ...start, paymentMode: 'split', payments: [pay(efectivo.id, 50_000)] }, { splitValid: false }, false],
    ['cash mode ignores the split validity', start, { splitValid: false }, true],
  ])('%s: %s', (_case, state, options, possible) => {
    expect(canSave(state, options)).toBe(possible);
  });
});
