import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchaseTotals } from '../logic/purchaseTotals';
import { totalsTexts as texts } from './confirmationTexts';

/** The four rows of a purchase's totals; the withholdings read as a negative amount, the net stands out. */
export function PurchaseTotalsRows({ totals, className }: { totals: PurchaseTotals; className?: string }) {
  const rows: [string, number][] = [
    [texts.subtotal, totals.subtotalCop],
    [texts.tax, totals.taxCop],
    [texts.withholdings, totals.withholdingCop > 0 ? -totals.withholdingCop : 0],
  ];
  return (
    <dl className={className}>
      {rows.map(([label, amount]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{formatPurchaseCop(amount)}</dd>
        </div>
      ))}
      <div data-emphasis="true">
        <dt>{texts.net}</dt>
        <dd>
          <strong>{formatPurchaseCop(totals.netCop)}</strong>
        </dd>
      </div>
    </dl>
  );
}
