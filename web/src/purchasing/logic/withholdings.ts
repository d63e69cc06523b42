// Which withholdings count and how much each keeps back.
import type { PurchaseWithholding, WithholdingConcept } from '../records/withholding';
import { roundHalfUp, thousandths } from './exactAmounts';

const withholdingConceptLabels: Record<WithholdingConcept, string> = {
  retefuente: 'Retención en la fuente',
  reteiva: 'ReteIVA',
  reteica: 'ReteICA',
  other: 'Otra retención',
};

/** One UVT, the tax value unit, in pesos. */
const uvtValueCop = 52_374;
/** Withholding at source on a general purchase starts at 27 UVT. */
export const generalPurchaseWithholdingThresholdCop = 27 * uvtValueCop;

/** Only these are sent and lower the net: a base and a rate above 0, and a name for "other". */
function isEffectiveWithholding(withholding: PurchaseWithholding): boolean {
  return (
    withholding.baseCop > 0 &&
    withholding.percentage > 0 &&
    (withholding.concept !== 'other' || withholding.customName.trim() !== '')
  );
}

export function effectiveWithholdings(withholdings: readonly PurchaseWithholding[]): PurchaseWithholding[] {
  return withholdings.filter(isEffectiveWithholding);
}

/** base × percentage / 100, rounded half up (0.69 % of 5.000 is 35). */
export function withholdingValueCop({ baseCop, percentage }: Pick<PurchaseWithholding, 'baseCop' | 'percentage'>): number {
  if (!(baseCop > 0 && percentage > 0)) return 0;
  return roundHalfUp(thousandths(baseCop) * thousandths(percentage), 100_000_000n);
}

export function totalWithheldCop(withholdings: readonly PurchaseWithholding[]): number {
  return effectiveWithholdings(withholdings).reduce((total, withholding) => total + withholdingValueCop(withholding), 0);
}

/** Its own name when it has one, else the concept's label. */
export function withholdingLabel(withholding: { concept: WithholdingConcept; customName?: string | null }): string {
  return withholding.customName ? withholding.customName : withholdingConceptLabels[withholding.concept];
}
