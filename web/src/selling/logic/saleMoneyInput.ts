// The sale screen's reader of a typed unit price. Unlike the shared money reader, it takes
// decimals (a point or a comma) and rounds them half up to whole pesos.

const leadingPesoSign = /^\$\s*/;
const plainDigits = /^\d+$/;
const pointGroupedThousands = /^[1-9]\d{0,2}(?:\.\d{3})+$/;
const commaDecimal = /^(?:\d+|[1-9]\d{0,2}(?:\.\d{3})+),\d*$/;
const pointDecimal = /^\d+\.\d*$/;
const largestAmount = 999_999_999_999;

/** Whole pesos of a typed amount: 0 for an empty text, NaN when the text is not an amount. */
export function parseSaleMoneyInput(text: string): number {
  const typed = text.trim().replace(leadingPesoSign, '');
  if (typed === '') return 0;
  let whole: string;
  let fraction = '';
  if (plainDigits.test(typed) || pointGroupedThousands.test(typed)) {
    whole = typed.replaceAll('.', '');
  } else if (commaDecimal.test(typed)) {
    [whole, fraction] = typed.replaceAll('.', '').split(',');
  } else if (pointDecimal.test(typed)) {
    [whole, fraction] = typed.split('.');
  } else {
    return Number.NaN;
  }
  // Half up on the decimal as typed: only the first decimal digit decides.
  const pesos = BigInt(whole) + (fraction !== '' && fraction[0] >= '5' ? 1n : 0n);
  return pesos <= BigInt(largestAmount) ? Number(pesos) : Number.NaN;
}
