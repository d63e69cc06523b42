import { formatDecimal } from '../../core/numbers/decimalText';

/** How a withholding's rate reads on screen and on paper: es-CO digits, at most 3 decimals. */
export function formatWithholdingPercentage(percentage: number): string {
  return formatDecimal(percentage, 3);
}

/** A withheld amount as it is taken off: a true minus sign before the money text. */
export function withheldAmountText(formattedAmount: string): string {
  return `\u2212${formattedAmount}`;
}
