// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CashStatus } from '../../../core/records/cashRecords';
import { closeRequestFrom, closingFigures, emptyCashCounts, formatSignedCop, openingDifferenceCop, wholePesosFromTyped, type ClosingInput } from '.';

// The worked closing: opening 8,000, cash sales 50,000, cash collections 10,000,
// journal income 2,000, an expense line of 5,000 and 1,000 put away.
const openStatus = {
  state: 'open',
  session: { id: 's1', openingCountedCop: 8_000 },
  sales: { cashSalesCop: 50_000, nonCashSalesCop: 30_000, creditSalesCop: 20_000 },
  collections: { count: 1, cashCop: 10_000, nonCashCop: 4_000, totalCop: 14_000 },
} as unknown as CashStatus;

function closing(changes: Partial<ClosingInput> = {}): ClosingInput {
  return {
    status: openStatus,
    counts: { ...emptyCashCounts(), '50000': 1, '10000': 1, '2000': 1, '1000': 1 }, // 63,000
    otherIncome: [],
    cashExpenses: [{ concept: 'Transporte', amountCop: 5_000 }],
    journal: { other_income: 2_000, cash_expense: 0 },
    safeguardedCashCop: 1_000,
    typedBaseCop: null,
    justification: '',
    bankDepositChosen: false,
    ...changes,
  };
}

describe('closing figures', () => {
  it('expect 64,000 and miss 1,000 on a count of 63,000', () => {
    const figures = closingFigures(closing());
    expect(figures).toMatchObject({ countedCop: 63_000, otherIncomeCop: 2_000, cashExpensesCop: 5_000, expectedCop: 64_000, differenceCop: -1_000 });
    expect(formatSignedCop(figures.differenceCop)).toBe('\u2212$\u00a01.000');
  });

  it.each([
    { justification: '', allowed: false },
    { justification: 'abc', allowed: false },
    { justification: '   abc   ', allowed: false },
    { justification: 'abcd', allowed: true },
  ])('with a difference allow closing with the explanation "$justification": $allowed', ({ justification, allowed }) => {
    expect(closingFigures(closing({ justification })).closingAllowed).toBe(allowed);
  });

  it('allow a matched closing without explanation', () => {
    const counts = { ...closing().counts, 'coin-1000': 1 }; // 64,000
    const figures = closingFigures(closing({ counts }));
    expect(figures.differenceCop).toBe(0);
    expect(figures.closingAllowed).toBe(true);
  });

  it('count the journal only while the shift is open', () => {
    const closed = { ...openStatus, state: 'closed' } as CashStatus;
    expect(closingFigures(closing({ status: closed })).expectedCop).toBe(62_000);
  });

  it('expect nothing without a session', () => {
    const unopened = { ...openStatus, state: 'unopened', session: undefined } as CashStatus;
    expect(closingFigures(closing({ status: unopened })).expectedCop).toBe(0);
  });

  it.each([
    { typedBaseCop: null, base: 63_000, withdrawal: 0, chosen: true, bankDeposit: false, above: false },
    { typedBaseCop: 40_000, base: 40_000, withdrawal: 23_000, chosen: true, bankDeposit: true, above: false },
    { typedBaseCop: 40_000, base: 40_000, withdrawal: 23_000, chosen: false, bankDeposit: false, above: false },
    { typedBaseCop: 63_000, base: 63_000, withdrawal: 0, chosen: true, bankDeposit: false, above: false },
    { typedBaseCop: 70_000, base: 70_000, withdrawal: 0, chosen: true, bankDeposit: false, above: true },
  ])('with the typed base $typedBaseCop hand over $base and withdraw $withdrawal', ({ typedBaseCop, base, withdrawal, chosen, bankDeposit, above }) => {
    const figures = closingFigures(closing({ typedBaseCop, bankDepositChosen: chosen, justification: 'recontado' }));
    expect(figures).toMatchObject({ baseCop: base, withdrawalCop: withdrawal, bankDepositEnabled: bankDeposit, baseAboveCounted: above });
    expect(figures.closingAllowed).toBe(!above);
  });

  it('send the figures shown, the base read as whole pesos', () => {
    const input = closing({ typedBaseCop: wholePesosFromTyped('40000.6'), bankDepositChosen: true, justification: ' sobra ' });
    const request = closeRequestFrom('s1', input, closingFigures(input));
    expect(request).toEqual({
      sessionId: 's1',
      counts: input.counts,
      otherIncome: [],
      cashExpenses: [{ concept: 'Transporte', amountCop: 5_000 }],
      safeguardedCashCop: 1_000,
      baseForNextDayCop: 40_001,
      bankDepositEnabled: true,
      justification: ' sobra ',
    });
    expect(Object.keys(request.counts)).toHaveLength(12);
  });
});

describe('opening difference', () => {
  it('is the count less the expected opening', () => {
    expect(openingDifferenceCop({ ...emptyCashCounts(), '100000': 2 }, 200_000)).toBe(0);
    expect(openingDifferenceCop({ ...emptyCashCounts(), '100000': 1, '50000': 1 }, 200_000)).toBe(-50_000);
  });
});
