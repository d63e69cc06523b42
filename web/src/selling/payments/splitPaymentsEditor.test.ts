import { describe, expect, it } from 'vitest';
import { anticipo, creditNotes, creditoPropio, editorContext, efectivo, notaCredito, tarjeta, transferencia } from './paymentFixtures.testing';
import type { SplitPayment } from './paymentParts';
import {
  addPaymentLine,
  canAddPaymentLine,
  changePaymentMethod,
  chooseCreditNote,
  creditNoteUnavailable,
  paymentAmountText,
  paymentCap,
  removePaymentLine,
  setPaymentDestination,
  setPaymentReference,
  splitBalance,
  typePaymentAmount,
} from './splitPaymentsEditor';

const context = editorContext();
const [nc1, nc2] = creditNotes;

function pay(paymentMethodId: string, amountCop: number, extra: Partial<SplitPayment> = {}): SplitPayment {
  return { paymentMethodId, amountCop, ...extra };
}

describe('the cap of a line', () => {
  it.each([
    ['an ordinary line: the room left by the others', [pay(efectivo.id, 35_000), pay(tarjeta.id, 5_000)], 1, 15_000],
    ['no room when the others pay more than the total', [pay(efectivo.id, 60_000), pay(tarjeta.id, 5_000)], 1, 0],
    ['an advance line: the room, up to the balance', [pay(efectivo.id, 10_000), pay(anticipo.id, 0)], 1, 30_000],
    ['an advance line with less room than balance', [pay(efectivo.id, 35_000), pay(anticipo.id, 0)], 1, 15_000],
    ['a credit-note line without a note', [pay(efectivo.id, 10_000), pay(notaCredito.id, 0, { reference: '' })], 1, 0],
    ['a credit-note line: its note', [pay(efectivo.id, 10_000), pay(notaCredito.id, 8_000, { reference: 'NC-2' })], 1, 8_000],
  ])('%s', (_case, payments, index, cap) => {
    expect(paymentCap(payments, index, context)).toBe(cap);
  });
});

describe('changing the method of a line', () => {
  const base = [pay(efectivo.id, 20_000), pay(transferencia.id, 10_000, { destination: 'Bancolombia', reference: 'T-1' })];

  it.each([
    ['to the credit-note method: empty, with an empty reference', base, notaCredito.id, pay(notaCredito.id, 0, { reference: '' })],
    ['to the advance method: the room up to the balance, no texts', base, anticipo.id, pay(anticipo.id, 30_000)],
    ['from the credit-note method: the room, without the reference', [pay(efectivo.id, 20_000), pay(notaCredito.id, 8_000, { reference: 'NC-2' })], tarjeta.id, pay(tarjeta.id, 30_000)],
    ['to an ordinary method: only the method', base, tarjeta.id, pay(tarjeta.id, 10_000, { destination: 'Bancolombia', reference: 'T-1' })],
  ])('%s', (_case, payments, methodId, changed) => {
    expect(changePaymentMethod(payments, 1, methodId, context)[1]).toEqual(changed);
  });
});

describe('credit notes are applied whole', () => {
  it('puts the whole balance and the note number on the line, and clears both without a note', () => {
    const payments = [pay(efectivo.id, 30_000), pay(notaCredito.id, 0, { reference: '' })];
    const chosen = chooseCreditNote(payments, 1, nc1.id, context);
    expect(chosen[1]).toEqual(pay(notaCredito.id, 20_000, { reference: 'NC-1' }));
    expect(chooseCreditNote(chosen, 1, '', context)[1]).toEqual(pay(notaCredito.id, 0, { reference: '' }));
  });

  it.each([
    ['a note above the room', [pay(efectivo.id, 35_000), pay(notaCredito.id, 0, { reference: '' })], nc1, true],
    ['a note that fits the room', [pay(efectivo.id, 35_000), pay(notaCredito.id, 0, { reference: '' })], nc2, false],
    [
      'a note used on another line',
      [pay(notaCredito.id, 8_000, { reference: 'NC-2' }), pay(notaCredito.id, 0, { reference: '' }), pay(efectivo.id, 10_000)],
      nc2,
      true,
    ],
    ['the note of this very line', [pay(efectivo.id, 30_000), pay(notaCredito.id, 20_000, { reference: 'NC-1' })], nc1, false],
    ['a reference typed on an ordinary line does not use a note', [pay(transferencia.id, 8_000, { reference: 'NC-2' }), pay(notaCredito.id, 0, { reference: '' })], nc2, false],
  ])('%s is unavailable: %s', (_case, payments, note, unavailable) => {
    expect(creditNoteUnavailable(payments, 1, note, context)).toBe(unavailable);
  });
});

describe('typing on a line', () => {
  const payments = [pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)];

  it.each([
    ['a value within the cap', '12000', 12_000],
    ['a value above the cap is limited to it', '90000', 20_000],
    ['an empty field holds 0', '', 0],
    ['text that is no number holds 0', 'abc', 0],
  ])('%s', (_case, text, amount) => {
    expect(typePaymentAmount(payments, 1, text, context)[1].amountCop).toBe(amount);
  });

  it('limits an advance line to the balance', () => {
    expect(typePaymentAmount([pay(anticipo.id, 0)], 0, '45000', context)[0].amountCop).toBe(30_000);
  });

  it('shows an empty amount as an empty field', () => {
    expect([paymentAmountText(pay(efectivo.id, 0)), paymentAmountText(pay(efectivo.id, 1_500))]).toEqual(['', '1500']);
  });

  it('cuts the destination and the reference to 120 characters and drops them when emptied', () => {
    const long = 'x'.repeat(130);
    const withTexts = setPaymentReference(setPaymentDestination(payments, 1, long), 1, 'REF-7');
    expect(withTexts[1]).toEqual(pay(transferencia.id, 20_000, { destination: 'x'.repeat(120), reference: 'REF-7' }));
    expect(setPaymentDestination(withTexts, 1, '')[1]).toEqual(pay(transferencia.id, 20_000, { reference: 'REF-7' }));
  });
});

describe('the balance line and the lines', () => {
  it.each([
    ['complete', [pay(efectivo.id, 50_000)], 0, '¡Total completo!'],
    ['short', [pay(efectivo.id, 30_000)], 20_000, 'Faltan $\u00a020.000'],
    ['over', [pay(efectivo.id, 30_000), pay(tarjeta.id, 25_000)], -5_000, 'Revisa: sobran $\u00a05.000'],
  ])('reads the balance when %s', (_case, payments, remainingCop, text) => {
    expect(splitBalance(payments, 50_000)).toEqual({ remainingCop, text });
  });

  it('adds a line with the first method that is not credit, paying what remains', () => {
    const creditFirst = editorContext({ methods: [creditoPropio, transferencia, efectivo] });
    expect(addPaymentLine([pay(efectivo.id, 30_000)], creditFirst)).toEqual([pay(efectivo.id, 30_000), pay(transferencia.id, 20_000)]);
  });

  it('adds no line when nothing remains or at 12 lines', () => {
    const full = [pay(efectivo.id, 50_000)];
    const twelve = Array.from({ length: 12 }, () => pay(efectivo.id, 1_000));
    expect([canAddPaymentLine(full, 50_000), canAddPaymentLine(twelve, 50_000), canAddPaymentLine(twelve.slice(1), 50_000)]).toEqual([false, false, true]);
    expect(addPaymentLine(full, context)).toEqual(full);
  });

  it('removes a line but never the last one', () => {
    const two = [pay(efectivo.id, 30_000), pay(tarjeta.id, 20_000)];
    expect(removePaymentLine(two, 0)).toEqual([pay(tarjeta.id, 20_000)]);
    expect(removePaymentLine([pay(tarjeta.id, 20_000)], 0)).toEqual([pay(tarjeta.id, 20_000)]);
  });
});
