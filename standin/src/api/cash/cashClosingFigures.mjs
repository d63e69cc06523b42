// The figures of a cash closing, worked out alike for a shift closed today
// and for the closures seeded as history, so every closure reconciles.

const sum = (lines) => lines.reduce((total, line) => total + line.amountCop, 0);

// Expected = opening count + cash sales + cash collections + income − expenses − safeguarded,
// the journal's entries counted once with the closing's own lines.
export function expectedCashOf({ openingCountedCop, figures, otherIncome, cashExpenses, journalIncomeCop, journalExpenseCop, safeguardedCashCop }) {
  return (
    openingCountedCop + figures.sales.cashSalesCop + figures.collections.cashCop +
    sum(otherIncome) + journalIncomeCop - sum(cashExpenses) - journalExpenseCop - safeguardedCashCop
  );
}

// What a closed session holds: the cash counted against the cash expected, the
// base left for the next shift and, when asked for, the deposit of the rest.
export function closingOf(closing) {
  const { countedCashCop, baseForNextDayCop, safeguardedCashCop } = closing;
  const expectedCashCop = expectedCashOf(closing);
  const bankDeposit = Boolean(closing.bankDepositRequested) && baseForNextDayCop < countedCashCop;
  return {
    status: 'closed',
    closedAt: closing.closedAt,
    countedCashCop,
    expectedCashCop,
    closingDifferenceCop: countedCashCop - expectedCashCop,
    baseForNextDayCop,
    bankDepositEnabled: bankDeposit,
    bankDepositCop: bankDeposit ? countedCashCop - baseForNextDayCop : 0,
    safeguardedCashCop,
    justification: closing.justification,
  };
}
