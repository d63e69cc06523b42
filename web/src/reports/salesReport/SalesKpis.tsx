import { useState } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { copFigure, countFigure, figureText, type FigureContext } from './figureText';
import type { NetSalesSummary, ReportReturnsSummary, ReportSalesSummary } from './netSales';
import { salesReportTexts as texts } from './salesReportTexts';
import styles from './SalesReportPage.module.css';

interface SalesKpisProps {
  context: FigureContext;
  costsShown: boolean;
  net: NetSalesSummary;
  sold: ReportSalesSummary;
  returned: ReportReturnsSummary;
}

function Kpi({ label, value, tone }: { label: string; value: string; tone?: 'profit' | 'loss' }) {
  return (
    <div className={styles.kpi} data-kpi={label} data-tone={tone}>
      <span>{label}</span>
      <strong>{value}</strong>
    </div>
  );
}

/** The indicator cards and the breakdown behind "Más detalles:". */
export function SalesKpis({ context, costsShown, net, sold, returned }: SalesKpisProps) {
  const [breakdownOpen, setBreakdownOpen] = useState(false);
  const money = (amount: number, dependsOnReturns = false) => figureText(context, copFigure(amount), dependsOnReturns);
  const count = (amount: number, dependsOnReturns = false) => figureText(context, countFigure(amount), dependsOnReturns);
  const margin = figureText(context, () => (net.marginPercent === null ? texts.noMargin : `${net.marginPercent}%`), true);
  const negative = (amount: number) => formatCop(-amount);
  return (
    <>
      <section className={styles.kpis} data-testid="sales-kpis" data-costs-visible={String(costsShown)} aria-label={texts.kpisLabel}>
        <Kpi label={texts.kpis.netSales} value={money(net.netSalesCop, true)} />
        {costsShown ? (
          <>
            <Kpi label={texts.kpis.cost} value={money(net.costCop, true)} />
            <Kpi label={texts.kpis.profit} value={money(net.profitCop, true)} tone={net.profitCop < 0 ? 'loss' : 'profit'} />
            <Kpi label={texts.kpis.margin} value={margin} />
          </>
        ) : null}
        <Kpi label={texts.kpis.tickets} value={count(net.tickets)} />
        <Kpi label={texts.kpis.ticketAverage} value={money(net.ticketAverageCop)} />
        <Kpi label={texts.kpis.units} value={count(net.units)} />
      </section>
      <details className={styles.details} open={breakdownOpen} onToggle={(event) => setBreakdownOpen(event.currentTarget.open)}>
        <summary>
          <span>{texts.moreDetails}</span>
          <span className={styles.chip}>{texts.taxChip(money(net.netTaxCop, true))}</span>
          <span className={styles.chip}>{texts.returnsChip(money(net.returnedCop, true))}</span>
          <span className={styles.chipLink}>{texts.showBreakdown} →</span>
        </summary>
        <dl className={styles.breakdown}>
          {(
            [
              [texts.breakdown.returnsCount, count(returned.count, true)],
              [texts.breakdown.beforeReturns, money(net.grossSalesCop)],
              [texts.breakdown.returns, figureText(context, () => negative(net.returnedCop), true)],
              [texts.breakdown.taxBeforeReturns, money(sold.taxCop)],
              [texts.breakdown.taxReturned, figureText(context, () => negative(returned.taxCop), true)],
              [texts.breakdown.netTax, money(net.netTaxCop, true)],
              [texts.breakdown.returnedUnits, count(net.returnedUnits, true)],
            ] as const
          ).map(([label, value]) => (
            <div key={label} data-figure={label}>
              <dt>{label}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
        <p className={styles.definitions}>{texts.definitions}</p>
      </details>
    </>
  );
}
