// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PurchasePayment } from '../records/payment';
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import {
  addPart,
  canAddPart,
  choosePartMethod,
  creditChoice,
  followNetChange,
  initialSplit,
  isCreditChoiceDisabled,
  isSplitComplete,
  isSplitValid,
  setPartAmount,
  setPartCreditDays,
  splitBalanceText,
  splitOnOpening,
} from './paymentSplit';

const methods: PurchasePaymentMethod[] = [
  { id: 'pm-transferencia', name: 'Transferencia' },
  { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
];
const cash = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'cash', paymentMethodId: 'pm-efectivo' });
const transfer = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'transfer', paymentMethodId: 'pm-transferencia' });
const credit = (amountCop: number, creditDays = 30): PurchasePayment => ({ amountCop, paymentType: 'credit', creditDays });
const amounts = (parts: PurchasePayment[]) => parts.map((part) => part.amountCop);

describe('the split on opening', () => {
  it('starts as one part for the net with the default method', () => {
    expect(initialSplit(29_094, methods)).toEqual([cash(29_094)]);
    expect(initialSplit(29_094, [methods[0]])).toEqual([transfer(29_094)]);
    expect(initialSplit(29_094, [])).toEqual([]);
    expect(initialSplit(0, methods)).toEqual([]);
  });

  it('keeps a split that still covers the net and resets one that does not', () => {
    expect(splitOnOpening([transfer(10_000), credit(5_000)], 15_000, methods)).toEqual([transfer(10_000), credit(5_000)]);
    expect(splitOnOpening([transfer(10_000), credit(5_000)], 16_000, methods)).toEqual([cash(16_000)]);
    expect(splitOnOpening([], 16_000, methods)).toEqual([cash(16_000)]);
  });
});

describe('editing the parts', () => {
  it.each([
    { typed: 30_000, expected: 20_000 },
    { typed: -5, expected: 0 },
    { typed: Number.NaN, expected: 0 },
    { typed: 12_000, expected: 12_000 },
  ])('a typed $typed in the second part of a 100.000 net with 80.000 taken becomes $expected', ({ typed, expected }) => {
    expect(amounts(setPartAmount([cash(80_000), transfer(1)], 1, typed, 100_000))).toEqual([80_000, expected]);
  });

  it('lets one part at most be credit and drops the days when a method is chosen', () => {
    const parts = [cash(60_000), transfer(40_000)];
    const withCredit = choosePartMethod(parts, 1, creditChoice, methods, 15);
    expect(withCredit).toEqual([cash(60_000), credit(40_000, 15)]);
    expect(isCreditChoiceDisabled(withCredit, 0)).toBe(true);
    expect(isCreditChoiceDisabled(withCredit, 1)).toBe(false);
    expect(choosePartMethod(withCredit, 0, creditChoice, methods, 15)).toEqual(withCredit);
    expect(choosePartMethod(withCredit, 1, 'pm-transferencia', methods, 15)).toEqual(parts);
  });

  it('keeps the credit days at 1 or more, in the part and as the shared days', () => {
    expect(setPartCreditDays([credit(10_000)], 0, 0)).toEqual({ parts: [credit(10_000, 1)], creditDays: 1 });
    expect(setPartCreditDays([credit(10_000)], 0, 45)).toEqual({ parts: [credit(10_000, 45)], creditDays: 45 });
  });

  it('adds the remainder with the first method, never past 12 parts, nothing left or no methods', () => {
    expect(addPart([cash(70_000)], 100_000, methods)).toEqual([cash(70_000), transfer(30_000)]);
    const twelve = Array.from({ length: 12 }, () => cash(1));
    expect([canAddPart(twelve, 100, methods), canAddPart([cash(100)], 100, methods), canAddPart([cash(50)], 100, [])]).toEqual([false, false, false]);
    expect(addPart(twelve, 100, methods)).toHaveLength(12);
  });

  it('says what is missing, that the payment is complete, or that nothing to pay cannot be saved', () => {
    expect(splitBalanceText([cash(70_000)], 100_000)).toBe('Faltan $\u00a030.000');
    expect(splitBalanceText([cash(70_000), credit(30_000)], 100_000)).toBe('¡Pago completo!');
    // Withholdings that reach the gross leave a net of 0 and an empty split, which is never valid.
    expect({ text: splitBalanceText([], 0), complete: isSplitComplete([], 0), valid: isSplitValid([], 0, '2026-01-10', '2026-01-10') }).toEqual({
      text: 'No se puede guardar una compra sin valor por pagar. Revisa las retenciones y los costos de los productos.',
      complete: false,
      valid: false,
    });
  });
});

describe('the split follows a change of the net', () => {
  it.each([
    { case: 'a withholding of 2.500 lowers the last part', parts: [cash(60_000), transfer(59_000)], from: 119_000, to: 116_500, expected: [60_000, 56_500] },
    { case: 'a raised net raises the last part', parts: [cash(60_000), transfer(56_500)], from: 116_500, to: 119_000, expected: [60_000, 59_000] },
    { case: 'a last part that would fall below 1 refills in order and drops parts at 0', parts: [cash(5_000), transfer(1_000), credit(500)], from: 6_500, to: 3_000, expected: [3_000] },
    { case: 'a refill keeps the earlier parts whole while they fit', parts: [cash(2_000), transfer(1_000), credit(500)], from: 3_500, to: 2_500, expected: [2_000, 500] },
    { case: 'a net of 0 empties the split', parts: [cash(10_000)], from: 10_000, to: 0, expected: [] },
    { case: 'no parts stay no parts', parts: [], from: 10_000, to: 7_500, expected: [] },
  ])('$case', ({ parts, from, to, expected }) => {
    expect(amounts(followNetChange(parts, from, to))).toEqual(expected);
  });
});

describe('a split that may be saved', () => {
  const today = '2026-03-10';
  it.each([
    { case: 'cash paid today', parts: [cash(100_000)], paymentDate: today, valid: true },
    { case: 'cash paid yesterday', parts: [cash(100_000)], paymentDate: '2026-03-09', valid: true },
    { case: 'cash paid tomorrow', parts: [cash(100_000)], paymentDate: '2026-03-11', valid: false },
    { case: 'cash without a payment date', parts: [cash(100_000)], paymentDate: '', valid: false },
    { case: 'credit only without a payment date', parts: [credit(100_000)], paymentDate: '', valid: true },
    { case: 'credit only with a later date', parts: [credit(100_000)], paymentDate: '2026-04-01', valid: true },
    { case: 'cash and credit without a payment date', parts: [cash(50_000), credit(50_000)], paymentDate: '', valid: false },
    { case: 'a sum short of the net', parts: [cash(99_999)], paymentDate: today, valid: false },
    { case: 'no parts', parts: [], paymentDate: today, valid: false },
    { case: 'a part of a fraction of a peso', parts: [cash(99_999.5), transfer(0.5)], paymentDate: today, valid: false },
    { case: 'a part at 0', parts: [cash(100_000), transfer(0)], paymentDate: today, valid: false },
    { case: 'credit without days', parts: [{ amountCop: 100_000, paymentType: 'credit' } as PurchasePayment], paymentDate: '', valid: false },
    { case: 'a method part without its method', parts: [{ amountCop: 100_000, paymentType: 'cash' } as PurchasePayment], paymentDate: today, valid: false },
    { case: 'two credit parts', parts: [credit(50_000), credit(50_000)], paymentDate: '', valid: false },
    { case: 'twelve parts', parts: [...Array.from({ length: 11 }, () => cash(1)), cash(99_989)], paymentDate: today, valid: true },
    { case: 'thirteen parts', parts: [...Array.from({ length: 12 }, () => cash(1)), cash(99_988)], paymentDate: today, valid: false },
  ])('$case: $valid', ({ parts, paymentDate, valid }) => {
    expect(isSplitValid(parts, 100_000, paymentDate, today)).toBe(valid);
  });

  it('refuses any split for a net with a fraction of a peso', () => {
    expect(isSplitValid([cash(66)], 66.5, today, today)).toBe(false);
    expect(isSplitValid([cash(67)], 66.5, today, today)).toBe(false);
  });
});
