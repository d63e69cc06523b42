import { formatCop } from '../../../core/money/copFormat';

const minusSign = '\u2212';

/** A difference with its sign: "+$ 1.000", "−$ 1.000", and 0 without one. */
export function formatSignedCop(amount: number): string {
  const pesos = Math.round(amount);
  if (pesos === 0) return formatCop(0);
  return `${pesos > 0 ? '+' : minusSign}${formatCop(Math.abs(pesos))}`;
}
