/** The typed amount as a number; a negative one counts as nothing, an empty field as 0. */
export function readTypedAmount(text: string): number {
  const amount = Number(text);
  return amount < 0 ? 0 : amount;
}

/** Whole pesos above zero and within what the targets owe. */
export function isValidPaymentAmount(amountCop: number, maximumCop: number): boolean {
  return Number.isSafeInteger(amountCop) && amountCop > 0 && amountCop <= maximumCop;
}
